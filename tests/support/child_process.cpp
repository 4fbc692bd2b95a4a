#include "tests/support/child_process.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace {

void closeIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

std::runtime_error systemError(const std::string& what) {
  return std::runtime_error(what + ": " + std::strerror(errno));
}

int memoryFile(const char* name) {
  const int fd = memfd_create(name, MFD_CLOEXEC);
  if (fd < 0) throw systemError("memfd_create");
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

std::string_view nameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// What changes how the programs under test behave, so that a test must state it.
bool steersPrograms(std::string_view name) {
  return name == "LANG" || name == "LANGUAGE" || name.starts_with("LC_") ||
         name.starts_with("GLREC_") || name == "DISPLAY" || name == "XAUTHORITY";
}

// A program looks up the first entry of a name, so an inherited one must not stand in front of
// the one the test sets: it is left out.
std::vector<std::string> childEnvironment(const std::vector<std::string>& set) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view name = nameOf(*entry);
    const auto sameName = [&](const std::string& given) { return nameOf(given) == name; };
    if (!steersPrograms(name) && std::ranges::none_of(set, sameName)) result.emplace_back(*entry);
  }
  result.insert(result.end(), set.begin(), set.end());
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

// In a child only: a mount namespace of its own, so that nothing reaches this process's, with an
// empty file system over /proc. 0, or the errno of the step that failed.
int hideProc() {
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("none", "/proc", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) {
    return errno;
  }
  return 0;
}

// A pseudo-terminal's slave, whose master goes to `master`; what is written through the slave
// reaches the master unchanged, and what the master writes is not echoed.
int openTerminal(int& master) {
  master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  char name[128];
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 ||
      ptsname_r(master, name, sizeof name) != 0) {
    throw systemError("pseudo-terminal");
  }
  int slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  termios settings;
  if (slave < 0 || tcgetattr(slave, &settings) != 0) {
    const std::runtime_error failure = systemError(name);
    closeIfOpen(slave);
    throw failure;
  }
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  tcsetattr(slave, TCSANOW, &settings);
  return slave;
}

// The descriptors the child's standard streams are made of, closed here once it has them.
struct ChildSide {
  std::array<int, 3> source{-1, -1, -1};  // put under the stream's number
  int terminal = -1;                      // the slave, when a stream is a terminal
  ChildSide() = default;
  ChildSide(const ChildSide&) = delete;
  ChildSide& operator=(const ChildSide&) = delete;
  ~ChildSide() { closeAll(); }
  void closeAll() {
    for (int& fd : source) closeIfOpen(fd);
    closeIfOpen(terminal);
  }
};

// What the child reports through its pipe when it cannot become the program.
struct StartFailure {
  bool hidingProc;
  int error;
};

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const ChildOptions& options) {
  // Everything the child needs is built before fork: after it, only async-signal-safe calls.
  std::vector<std::string> argvText{options.argv0.empty() ? program : options.argv0};
  argvText.insert(argvText.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> envText = childEnvironment(options.environment);
  std::vector<char*> argv = pointersTo(argvText);
  std::vector<char*> envp = pointersTo(envText);
  const std::array<Stream, 3> streams{options.in, options.out, options.err};

  ChildSide child;
  int master = -1;  // the terminal's, shared by the streams on it
  int report[2] = {-1, -1};
  try {
    for (int number = 0; number < 3; ++number) {
      const auto at = static_cast<std::size_t>(number);
      int& source = child.source[at];
      switch (streams[at]) {
        case Stream::file:
          if (number == 0) {
            // A file, not a pipe: the text is all there at once and writing it cannot block.
            source = memoryFile("child-input");
            const std::string& text = options.input;
            if (write(source, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
                lseek(source, 0, SEEK_SET) != 0) {
              throw systemError("cannot hold the standard input text");
            }
          } else {
            files_[at] = memoryFile(number == 1 ? "child-stdout" : "child-stderr");
            source = fcntl(files_[at], F_DUPFD_CLOEXEC, 0);
          }
          break;
        case Stream::pipe:
        case Stream::readerGone: {
          int ends[2];
          if (pipe2(ends, O_CLOEXEC) != 0) throw systemError("pipe");
          // Standard input reads the pipe; an output writes it.
          source = ends[number == 0 ? 0 : 1];
          ends_[at] = ends[number == 0 ? 1 : 0];
          if (streams[at] == Stream::readerGone) closeIfOpen(ends_[at]);
          break;
        }
        case Stream::terminal:
          if (child.terminal < 0) {
            child.terminal = openTerminal(ends_[at]);
            master = ends_[at];
          }
          ends_[at] = master;
          source = fcntl(child.terminal, F_DUPFD_CLOEXEC, 0);
          break;
        case Stream::asOutput:
          if (number != 2) throw std::invalid_argument("only standard error can be its output");
          break;
        case Stream::given:
          if (number != 0) throw std::invalid_argument("only standard input can be given");
          source = fcntl(options.inputFd, F_DUPFD_CLOEXEC, 0);
          if (source < 0) throw systemError("the given standard input");
          break;
        case Stream::inherit:
        case Stream::closed:
          break;
      }
    }
    if (pipe2(report, O_CLOEXEC) != 0) throw systemError("pipe");
  } catch (...) {
    closeOwnDescriptors();
    throw;
  }

  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, options.deathSignal);
    if (getppid() != parent) _exit(127);  // the parent died before the request took hold
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);  // an ignored signal would stay ignored across exec
    StartFailure failure{true, options.withoutProc ? hideProc() : 0};
    if (failure.error == 0) {
      if (child.terminal >= 0) {
        setsid();
        ioctl(child.terminal, TIOCSCTTY, 0);
      }
      for (int number = 0; number < 3; ++number) {
        const auto at = static_cast<std::size_t>(number);
        if (streams[at] == Stream::closed) close(number);
        if (child.source[at] >= 0) dup2(child.source[at], number);
      }
      // A closed standard output leaves standard error closed too.
      if (streams[2] == Stream::asOutput && dup2(1, 2) < 0) close(2);
      if (options.passFd >= 0) fcntl(options.passFd, F_SETFD, 0);
      execvpe(program.c_str(), argv.data(), envp.data());
      failure = {false, errno};
    }
    (void)!write(report[1], &failure, sizeof failure);
    _exit(127);
  }
  const int forkError = errno;
  // The child holds its own copies now; a pipe's reader sees its end only once these are gone.
  child.closeAll();
  close(report[1]);
  if (pid_ < 0) {
    close(report[0]);
    closeOwnDescriptors();
    errno = forkError;
    throw systemError("fork");
  }
  // The pipe closes without data once exec has succeeded.
  StartFailure failure{};
  ssize_t n;
  do {
    n = read(report[0], &failure, sizeof failure);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  if (n > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    exit_ = exitOf(status);
    closeOwnDescriptors();
    throw std::runtime_error((failure.hidingProc ? "cannot hide /proc from " : "cannot start ") +
                             program + ": " + std::strerror(failure.error));
  }
}

ChildProcess::~ChildProcess() {
  stop();
  closeOwnDescriptors();
}

void ChildProcess::closeOwnDescriptors() {
  for (int& fd : files_) closeIfOpen(fd);
  for (int number = 0; number < 3; ++number) closeStreamEnd(number);
}

void ChildProcess::closeStreamEnd(int number) {
  const int fd = streamEnd(number);
  if (fd < 0) return;
  close(fd);
  // The streams on one terminal share its master.
  for (int& end : ends_) {
    if (end == fd) end = -1;
  }
}

std::optional<ChildExit> ChildProcess::poll() {
  if (!exit_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) exit_ = exitOf(status);
  }
  return exit_;
}

std::optional<ChildExit> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!poll() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return exit_;
}

ChildExit ChildProcess::stop(std::chrono::milliseconds grace) {
  if (poll()) return *exit_;
  kill(pid_, SIGTERM);
  if (!waitFor(grace)) {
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

std::string ChildProcess::standardOutput() const { return readAll(files_[1]); }
std::string ChildProcess::standardError() const { return readAll(files_[2]); }

ProcessResult runProcess(const std::string& program, const ChildOptions& options,
                         std::chrono::milliseconds timeout) {
  ChildProcess child(program, options);
  ProcessResult result;
  std::optional<ChildExit> end = child.waitFor(timeout);
  if (!end) {
    result.timedOut = true;
    end = child.stop(std::chrono::milliseconds(0));
  }
  result.exit = *end;
  result.out = child.standardOutput();
  result.err = child.standardError();
  return result;
}

bool procCanBeHidden() {
  static const bool permitted = [] {
    const pid_t pid = fork();
    if (pid == 0) _exit(hideProc() == 0 ? 0 : 1);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  }();
  return permitted;
}

std::string describe(const ChildExit& exit) {
  return exit.signal != 0 ? "signal " + std::to_string(exit.signal)
                          : "exit status " + std::to_string(exit.exitStatus);
}
