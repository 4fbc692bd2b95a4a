// vemra5's dialogue watched while it waits for its input: on a pseudo-terminal, where standard
// output is buffered by line, and on a pipe, where it is buffered by block.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "tests/support/child_process.hpp"

namespace {

using namespace std::chrono_literals;

const std::string realPrompt = "Input constant complex number's real part\r\n";
const std::string imagePrompt = "Input constant complex number's image part\r\n";

std::string program() { return VEMRA5_RECORDED_PROGRAM; }

// The recorded vemra5, tracing its calls and making no paint, as a child on `streams`.
std::unique_ptr<ChildProcess> startRecorded(Stream streams) {
  ChildOptions options;
  options.environment = {"LC_ALL=C.UTF-8", "GLREC_TRACE=1", "GLREC_PAINTS=0"};
  options.in = options.out = options.err = streams;
  return std::make_unique<ChildProcess>(program(), options);
}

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
long waitForNextRead(ChildProcess& child, long reads) {
  const pid_t pid = child.pid();
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < deadline && !child.poll()) {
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

// The exit status, or -1 for a process that ended otherwise or did not end within a minute.
int exitStatusOf(ChildProcess& child) {
  const std::optional<ChildExit> end = child.waitFor(60s);
  return end ? end->exitStatus : -1;
}

// On a terminal each prompt is on the screen while the program waits for its line, and no
// window exists before both lines are typed.
TEST(Vemra5Terminal, EachPromptShownBeforeItsLineIsTyped) {
  const std::unique_ptr<ChildProcess> child = startRecorded(Stream::terminal);
  const int master = child->streamEnd(0);
  const long reads = waitForNextRead(*child, -1);
  ASSERT_GE(reads, 0);
  EXPECT_EQ(available(master), realPrompt);
  ASSERT_EQ(write(master, "0.51\n", 5), 5);
  ASSERT_GE(waitForNextRead(*child, reads), 0);
  EXPECT_EQ(available(master), imagePrompt);
  ASSERT_EQ(write(master, "-0.2\n", 5), 5);
  EXPECT_EQ(rest(master),
            "glutInit 1 [vemra5_recorded] null\nglutCreateWindow \"Julia\"\n"
            "glutReshapeWindow 800 800\nglutGetWindow\nglutDisplayFunc\nglutMainLoop\n");
  EXPECT_EQ(exitStatusOf(*child), 0);
}

// On a pipe the first prompt stays in the buffer while the program waits for its line, and is
// written when the end of the input ends the process.
TEST(Vemra5Terminal, PipeHoldsThePromptWhileWaiting) {
  const std::unique_ptr<ChildProcess> child = startRecorded(Stream::pipe);
  ASSERT_GE(waitForNextRead(*child, -1), 0);
  EXPECT_EQ(available(child->streamEnd(1)), "");
  child->closeStreamEnd(0);
  EXPECT_EQ(rest(child->streamEnd(1)), realPrompt);
  EXPECT_EQ(rest(child->streamEnd(2)),
            "vemra5_recorded: standard input: end of input reached while reading a line\n");
  EXPECT_EQ(exitStatusOf(*child), 1);
}

}  // namespace
