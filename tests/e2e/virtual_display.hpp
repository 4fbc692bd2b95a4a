#pragma once
// An Xvfb server of the test's own on a display number the server chooses, with one connection
// to it. The connection is closed before the server is stopped: Xlib ends a process whose server
// goes away under it.

#include <chrono>
#include <memory>
#include <string>

#include "tests/support/child_process.hpp"

// Xlib's connection type, declared as Xlib declares it: its header must stay out of the tests.
struct _XDisplay;

class VirtualDisplay {
 public:
  // 1024 x 1024, 24-bit TrueColor, no TCP. Throws std::runtime_error, with Xvfb's own words, when
  // Xvfb is missing or does not come up within the timeout.
  explicit VirtualDisplay(std::chrono::milliseconds timeout = std::chrono::seconds(20));
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", the value for DISPLAY.
  const std::string& name() const { return name_; }
  _XDisplay* connection() const { return connection_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  _XDisplay* connection_ = nullptr;
};
