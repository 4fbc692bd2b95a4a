#pragma once
// A program started in the background and ended when its owner goes: by the destructor, or by the
// kernel if the test process itself dies first, so no run leaves a process behind.

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

struct ChildOptions {
  std::vector<std::string> arguments;    // after argv[0]
  std::vector<std::string> environment;  // "NAME=value" entries over this process's own
  std::optional<std::string> input;      // standard input text; none: inherit this process's
  bool captureOutput = true;             // keep standard output and error; false: inherit them
  int passFd = -1;                       // a descriptor the child keeps open under its number
  int deathSignal = SIGKILL;             // what the child gets when this process ends
};

struct ChildExit {
  int exitStatus = -1;  // -1 when ended by a signal
  int signal = 0;
};

class ChildProcess {
 public:
  // The program is looked up in PATH unless it holds a '/'. Throws std::runtime_error when it
  // cannot be started.
  ChildProcess(const std::string& program, const ChildOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // How the child ended, once it has; none while it runs.
  std::optional<ChildExit> poll();
  // SIGTERM, then SIGKILL once the grace time has passed; waits for the end either way.
  ChildExit stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));
  // User plus system CPU time of all its threads so far, in clock ticks; -1 once it has ended.
  long cpuTicks() const;
  // What the child has written so far (captureOutput only).
  std::string standardOutput() const;
  std::string standardError() const;

 private:
  pid_t pid_ = -1;
  std::optional<ChildExit> exit_;
  int outFd_ = -1;
  int errFd_ = -1;
};

// "exit status 1", "signal 11": for failure messages.
std::string describe(const ChildExit& exit);
