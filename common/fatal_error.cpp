#include "fatal_error.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.hpp"

void fatalError(std::string_view message) {
  // A reader that has gone away must not end the process by SIGPIPE before its status is set.
  std::signal(SIGPIPE, SIG_IGN);
  std::fflush(stdout);
  std::fflush(stderr);
  const std::vector<std::string>& elements = commandLine();
  const std::string_view path = elements.empty() ? std::string_view() : elements.front();
  std::string line(fatalProgramNameFromPath(path));
  line.append(": ").append(message).append("\n");
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  std::exit(1);
}
