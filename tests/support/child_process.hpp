#pragma once
// The one way the tests start a program: as a child in the background, ended with its owner
// (ChildProcess), or to completion with what it wrote (runProcess). Each standard stream is a file,
// a pipe, a pseudo-terminal, this process's own or closed.
//
// The child's environment is this process's, except that an entry the test sets replaces an
// inherited one of the same name, and the variables that change what the programs under test do
// are never inherited: the locale (LANG, LANGUAGE, LC_*), the recorder's GLREC_* and the display
// (DISPLAY, XAUTHORITY). A test sets those it relies on; the rest (PATH, the sanitizers' options)
// passes through.

#include <sys/types.h>

#include <array>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

enum class Stream {
  file,        // a file of the child's own: standard input reads `input` from it, an output is
               // kept there for standardOutput() and standardError()
  pipe,        // a pipe whose other end this process holds: streamEnd()
  terminal,    // a new pseudo-terminal, the child's controlling terminal, with echo and output
               // processing off: what is read from its master, streamEnd(), is what was written
  readerGone,  // an output: a pipe whose reading end is closed before the child starts
  asOutput,    // standard error: the very descriptor of standard output, so writes keep their order
  inherit,     // this process's own
  given,       // standard input: ChildOptions::inputFd, which this process keeps and shares
  closed,      // no descriptor at all under its number
};

struct ChildOptions {
  std::vector<std::string> arguments{};    // after argv[0]
  std::string argv0{};                     // empty: the program as given
  std::vector<std::string> environment{};  // "NAME=value" entries, under the rule above
  std::string input{};                     // standard input's text when it is Stream::file
  int inputFd = -1;                        // standard input when it is Stream::given
  Stream in = Stream::file;
  Stream out = Stream::file;
  Stream err = Stream::file;
  bool withoutProc = false;   // an empty /proc in a mount namespace of its own: procCanBeHidden()
  int passFd = -1;            // a descriptor the child keeps open under its number
  int deathSignal = SIGKILL;  // what the child gets when this process ends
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
  // How the child ended, waiting up to the timeout; none if it still runs then.
  std::optional<ChildExit> waitFor(std::chrono::milliseconds timeout);
  // SIGTERM, then SIGKILL once the grace time has passed; waits for the end either way.
  ChildExit stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));
  // User plus system CPU time of all its threads so far, in clock ticks; -1 once it has ended.
  long cpuTicks() const;
  // What the child has written so far to an output that is Stream::file.
  std::string standardOutput() const;
  std::string standardError() const;
  // This process's end of standard stream `number` when that is a pipe or a terminal; -1 otherwise
  // or once closed. Closing the end of standard input's pipe ends the child's input.
  int streamEnd(int number) const { return ends_[static_cast<std::size_t>(number)]; }
  void closeStreamEnd(int number);

 private:
  void closeOwnDescriptors();

  pid_t pid_ = -1;
  std::optional<ChildExit> exit_;
  std::array<int, 3> files_{-1, -1, -1};  // Stream::file outputs; standard input's is the child's
  std::array<int, 3> ends_{-1, -1, -1};   // the streams' terminals share one master
};

struct ProcessResult {
  ChildExit exit;
  bool timedOut = false;  // killed once the timeout had passed
  std::string out;
  std::string err;
};

// Runs the program to its end. Its outputs are best files here (the default): nothing reads a pipe
// or a terminal while it runs.
ProcessResult runProcess(const std::string& program, const ChildOptions& options = {},
                         std::chrono::milliseconds timeout = std::chrono::minutes(2));

// Whether a child may have /proc hidden (withoutProc): it needs the right to make a mount
// namespace, which root normally has and a container may take away.
bool procCanBeHidden();

// "exit status 1", "signal 11": for failure messages.
std::string describe(const ChildExit& exit);
