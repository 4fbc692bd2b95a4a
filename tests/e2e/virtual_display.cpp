/*
 * Starts Xvfb with -displayfd naming the write end of a close-on-exec pipe, reads the display
 * number Xvfb writes there, then installs the X error handlers and opens one Xlib connection. The
 * number arrives only once Xvfb accepts connections, so XOpenDisplay never races the server's
 * start-up.
 */
#include "tests/e2e/virtual_display.hpp"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

#include "tests/e2e/x_window.hpp"

namespace {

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
    // A poll timeout or an interrupted poll loops back, and the deadline check above then throws
    // once no time is left.
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // End of file means no write end is open any more: this process closed its copy, so Xvfb
    // exited or closed it without writing. stop() collects its status for the message.
    if (n <= 0) {
      const ChildExit end = server.stop();
      throw std::runtime_error("Xvfb ended (" + describe(end) +
                               ") before it reported a display: " + server.standardError());
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  // Only the digits before the newline are kept, e.g. "1\n" gives "1".
  return text.substr(0, text.find('\n'));
}

}  // namespace

VirtualDisplay::VirtualDisplay(std::chrono::milliseconds timeout) {
  int ready[2];
  // O_CLOEXEC keeps both ends out of other children; the write end reaches Xvfb only through
  // passFd.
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
  } catch (const std::exception& failure) {
    close(ready[0]);
    close(ready[1]);
    throw std::runtime_error(std::string(failure.what()) +
                             " (Debian package xvfb): no virtual display");
  }
  // This process's copy of the write end must close, or a read would block instead of seeing end
  // of file when Xvfb dies without writing.
  close(ready[1]);
  try {
    name_ = readDisplayNumber(ready[0], *server_, timeout);
    name_.insert(0, 1, ':');  // written apart: GCC 12 warns wrongly on ":" + a returned string
  } catch (...) {
    close(ready[0]);
    throw;
  }
  close(ready[0]);
  // The handlers go in before the connection opens, so no error on it reaches Xlib's default
  // handler.
  collectXErrors();
  connection_ = XOpenDisplay(name_.c_str());
  if (connection_ == nullptr) throw std::runtime_error("cannot connect to Xvfb at " + name_);
}

VirtualDisplay::~VirtualDisplay() {
  if (connection_ != nullptr) XCloseDisplay(connection_);
}
