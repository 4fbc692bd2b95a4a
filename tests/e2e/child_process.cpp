#include "child_process.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

int memoryFile(const char* name) {
  const int fd = memfd_create(name, MFD_CLOEXEC);
  if (fd < 0) throw std::runtime_error(std::string("memfd_create: ") + std::strerror(errno));
  return fd;
}

std::string readAll(int fd) {
  std::string text;
  if (fd < 0) return text;
  char buffer[65536];
  // pread leaves the offset the child writes at alone.
  for (off_t at = 0;;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, at);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  return text;
}

std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// This process's environment with the given entries added, each replacing one of the same name: a
// program looks up the first, so DISPLAY must not stay in front of the one it is given.
std::vector<std::string> environmentWith(const std::vector<std::string>& entries) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const auto sameName = [&](const std::string& given) { return nameOf(given) == nameOf(text); };
    if (std::ranges::none_of(entries, sameName)) result.push_back(text);
  }
  result.insert(result.end(), entries.begin(), entries.end());
  return result;
}

// The null-terminated pointer array exec takes; the strings must outlive it.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

ChildExit exitOf(int status) {
  ChildExit result;
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const ChildOptions& options) {
  // Everything the child needs is built before fork: after it, only async-signal-safe calls.
  std::vector<std::string> argvText{program};
  argvText.insert(argvText.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> envText = environmentWith(options.environment);
  std::vector<char*> argv = pointersTo(argvText);
  std::vector<char*> envp = pointersTo(envText);

  int inFd = -1;
  if (options.input) {
    // A file, not a pipe: the text is all there at once and writing it can never block.
    inFd = memoryFile("child-input");
    const std::string& text = *options.input;
    if (write(inFd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        lseek(inFd, 0, SEEK_SET) != 0) {
      close(inFd);
      throw std::runtime_error("cannot hold the standard input text");
    }
  }
  if (options.captureOutput) {
    outFd_ = memoryFile("child-stdout");
    errFd_ = memoryFile("child-stderr");
  }
  int execError[2];
  if (pipe2(execError, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, options.deathSignal);
    if (getppid() != parent) _exit(127);  // the parent died before the request took hold
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);  // an ignored signal would stay ignored across exec
    if (inFd >= 0) dup2(inFd, 0);
    if (outFd_ >= 0) dup2(outFd_, 1);
    if (errFd_ >= 0) dup2(errFd_, 2);
    if (options.passFd >= 0) fcntl(options.passFd, F_SETFD, 0);
    execvpe(argv[0], argv.data(), envp.data());
    const int error = errno;
    (void)!write(execError[1], &error, sizeof error);
    _exit(127);
  }
  const int forkError = errno;
  close(execError[1]);
  if (inFd >= 0) close(inFd);
  if (pid_ < 0) {
    close(execError[0]);
    throw std::runtime_error(std::string("fork: ") + std::strerror(forkError));
  }
  // The pipe closes without data once exec has succeeded.
  int error = 0;
  ssize_t n;
  do {
    n = read(execError[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(execError[0]);
  if (n > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    exit_ = exitOf(status);
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
  }
}

ChildProcess::~ChildProcess() {
  stop();
  if (outFd_ >= 0) close(outFd_);
  if (errFd_ >= 0) close(errFd_);
}

std::optional<ChildExit> ChildProcess::poll() {
  if (!exit_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) exit_ = exitOf(status);
  }
  return exit_;
}

ChildExit ChildProcess::stop(std::chrono::milliseconds grace) {
  if (poll()) return *exit_;
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (!poll() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!exit_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    exit_ = exitOf(status);
  }
  return *exit_;
}

long ChildProcess::cpuTicks() const {
  if (exit_) return -1;
  std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold blanks; the fields after it are plain numbers and a letter.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  long utime = 0, stime = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) utime = std::stol(field);
    if (index == 15) {
      stime = std::stol(field);
      return utime + stime;
    }
  }
  return -1;
}

std::string ChildProcess::standardOutput() const { return readAll(outFd_); }
std::string ChildProcess::standardError() const { return readAll(errFd_); }

std::string describe(const ChildExit& exit) {
  return exit.signal != 0 ? "signal " + std::to_string(exit.signal)
                          : "exit status " + std::to_string(exit.exitStatus);
}
