#pragma once
// Runs a program as a child process with given arguments, environment and standard input, and
// collects what it writes and how it ends.

#include <chrono>
#include <string>
#include <vector>

struct ProcessOptions {
  std::vector<std::string> arguments;    // after argv[0]
  std::string argv0;                     // empty: the path itself
  std::vector<std::string> environment;  // "NAME=value" entries added to this process's own
  std::string input;                     // written to standard input, which is then closed
  bool closeStandardOutput = false;      // start with a standard output whose reader is gone
  bool mergeStandardError = false;       // standard error into the standard output pipe, in order
  std::chrono::milliseconds timeout{120000};
};

struct ProcessResult {
  int exitStatus = -1;  // -1 when ended by a signal
  int signal = 0;
  bool timedOut = false;
  std::string out;
  std::string err;
};

ProcessResult runProcess(const std::string& path, const ProcessOptions& options = {});

// The directory holding the test executables and the built programs (build/bin).
std::string binaryDirectory();
