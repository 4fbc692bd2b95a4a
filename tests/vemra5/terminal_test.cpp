// vemra5's dialogue watched while it waits for its input: on a pseudo-terminal, where standard
// output is buffered by line, and on a pipe, where it is buffered by block.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/subprocess.hpp"

extern char** environ;

namespace {

using namespace std::chrono_literals;

const std::string realPrompt = "Input constant complex number's real part\r\n";
const std::string imagePrompt = "Input constant complex number's image part\r\n";

std::string program() { return binaryDirectory() + "/vemra5_recorded"; }

// Runs in the child between fork and exec: only calls that are safe there.
[[noreturn]] void execProgram(const std::string& path, char* const* environment) {
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  execve(path.c_str(), argv, environment);
  _exit(127);
}

// This process's environment with the program's variables added.
struct Environment {
  std::vector<std::string> text;
  std::vector<char*> pointers;
  explicit Environment(std::initializer_list<std::string> added) {
    for (char** entry = environ; *entry != nullptr; ++entry) text.emplace_back(*entry);
    text.insert(text.end(), added);
    for (std::string& entry : text) pointers.push_back(entry.data());
    pointers.push_back(nullptr);
  }
};

// The read calls the process has completed.
long completedReads(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/io");
  for (std::string field; file >> field;) {
    long value = 0;
    file >> value;
    if (field == "syscr:") return value;
  }
  return -1;
}

// The process sleeps in a read of its standard input.
bool sleepsInStandardInputRead(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::string number, firstArgument;
  file >> number >> firstArgument;
  return number == std::to_string(SYS_read) && firstArgument == "0x0";
}

// Waits until the process sleeps in a read of its standard input begun after more than `reads`
// completed reads, and returns their number. Whatever it wrote before that read has reached its
// descriptor by then.
long waitForNextRead(pid_t pid, long reads) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < deadline && waitpid(pid, nullptr, WNOHANG) == 0) {
    // No read completed around the look at the sleeping one: it began after the `before`th.
    const long before = completedReads(pid);
    if (before > reads && sleepsInStandardInputRead(pid) && completedReads(pid) == before) {
      return before;
    }
    std::this_thread::sleep_for(2ms);
  }
  ADD_FAILURE() << "the program ended or never waited for input";
  return -1;
}

// What the descriptor holds now, without waiting.
std::string available(int fd) {
  std::string text;
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN)) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// Everything until the writers are gone (a terminal's master then reads EIO), or what came
// within a minute.
std::string rest(int fd) {
  std::string text;
  for (pollfd ready{fd, POLLIN, 0}; poll(&ready, 1, 60000) == 1;) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// The exit status, or -1 for a process that ended otherwise, was already collected, or did not
// end within a minute.
int exitStatusOf(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  for (int status = 0;;) {
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(2ms);
  }
}

// On a terminal each prompt is on the screen while the program waits for its line, and no
// window exists before both lines are typed.
TEST(Vemra5Terminal, EachPromptShownBeforeItsLineIsTyped) {
  const std::string path = program();
  Environment environment({"LC_ALL=C.UTF-8", "GLREC_TRACE=1", "GLREC_PAINTS=0"});
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0) << "forkpty failed";
  if (pid == 0) {
    // The bytes read from the master are then exactly those written, and typing is not echoed.
    termios settings;
    tcgetattr(STDIN_FILENO, &settings);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
    execProgram(path, environment.pointers.data());
  }

  const long reads = waitForNextRead(pid, -1);
  ASSERT_GE(reads, 0);
  EXPECT_EQ(available(master), realPrompt);
  ASSERT_EQ(write(master, "0.51\n", 5), 5);
  ASSERT_GE(waitForNextRead(pid, reads), 0);
  EXPECT_EQ(available(master), imagePrompt);
  ASSERT_EQ(write(master, "-0.2\n", 5), 5);
  EXPECT_EQ(rest(master),
            "glutInit 1 [vemra5_recorded] null\nglutCreateWindow \"Julia\"\n"
            "glutReshapeWindow 800 800\nglutGetWindow\nglutDisplayFunc\nglutMainLoop\n");
  close(master);
  EXPECT_EQ(exitStatusOf(pid), 0);
}

// On a pipe the first prompt stays in the buffer while the program waits for its line, and is
// written when the end of the input ends the process.
TEST(Vemra5Terminal, PipeHoldsThePromptWhileWaiting) {
  const std::string path = program();
  Environment environment({"LC_ALL=C.UTF-8", "GLREC_TRACE=1", "GLREC_PAINTS=0"});
  int in[2], out[2], err[2];
  ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execProgram(path, environment.pointers.data());
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);

  ASSERT_GE(waitForNextRead(pid, -1), 0);
  EXPECT_EQ(available(out[0]), "");
  close(in[1]);
  EXPECT_EQ(rest(out[0]), realPrompt);
  EXPECT_EQ(rest(err[0]),
            "vemra5_recorded: standard input: end of input reached while reading a line\n");
  close(out[0]);
  close(err[0]);
  EXPECT_EQ(exitStatusOf(pid), 1);
}

}  // namespace
