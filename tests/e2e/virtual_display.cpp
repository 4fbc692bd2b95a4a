#include "tests/e2e/virtual_display.hpp"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/e2e/x_window.hpp"

namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path != nullptr ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= rest.size();) {
    std::size_t end = rest.find(':', start);
    if (end == std::string::npos) end = rest.size();
    const std::filesystem::path candidate =
        std::filesystem::path(rest.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Xvfb writes the display number and a newline to the descriptor once it accepts connections.
std::string readDisplayNumber(int fd, ChildProcess& server, std::chrono::milliseconds timeout) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      throw std::runtime_error("Xvfb did not report a display within " +
                               std::to_string(timeout.count()) + " ms: " + server.standardError());
    }
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) {
      const ChildExit end = server.stop();
      throw std::runtime_error("Xvfb ended (" + describe(end) +
                               ") before it reported a display: " + server.standardError());
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

VirtualDisplay::VirtualDisplay(std::chrono::milliseconds timeout) {
  if (!onPath("Xvfb")) {
    throw std::runtime_error("Xvfb is not installed (Debian package xvfb): no virtual display");
  }
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  ChildOptions options;
  options.arguments = {
      "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
      "-noreset"};
  options.passFd = ready[1];
  // SIGTERM lets Xvfb remove its lock file and socket even when the test process dies.
  options.deathSignal = SIGTERM;
  try {
    server_ = std::make_unique<ChildProcess>("Xvfb", options);
  } catch (...) {
    close(ready[0]);
    close(ready[1]);
    throw;
  }
  close(ready[1]);
  try {
    name_ = readDisplayNumber(ready[0], *server_, timeout);
    name_.insert(0, 1, ':');  // written apart: GCC 12 warns wrongly on ":" + a returned string
  } catch (...) {
    close(ready[0]);
    throw;
  }
  close(ready[0]);
  collectXErrors();
  connection_ = XOpenDisplay(name_.c_str());
  if (connection_ == nullptr) throw std::runtime_error("cannot connect to Xvfb at " + name_);
}

VirtualDisplay::~VirtualDisplay() {
  if (connection_ != nullptr) XCloseDisplay(connection_);
}
