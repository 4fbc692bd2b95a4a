#pragma once
// One plot program on a virtual display of its own, its window read as a person would see it.
//
//   ProgramWindow run(VEMRA2_PROGRAM, {.title = "Hello World"});
//   const Picture first = run.picture(800, 800);   // after a paint made on request
//   const Picture small = run.resize(400, 400);    // the paint the resize itself caused
//
// Every wait has a deadline and throws std::runtime_error past it, saying what it waited for and
// adding the program's standard error. The program and the server end with the object.

#include <chrono>
#include <memory>
#include <string>

#include "tests/e2e/picture.hpp"
#include "tests/e2e/virtual_display.hpp"
#include "tests/support/child_process.hpp"

struct ProgramWindowOptions {
  ChildOptions child{};  // the program's; DISPLAY is added, the virtual display's
  std::string title{};   // empty: the one named top-level window
  std::chrono::milliseconds timeout{std::chrono::seconds(30)};  // for each wait
};

// The color a window shows where the program has not painted since it was marked. No program of
// this system paints white.
inline constexpr Rgb8 unpaintedMarker{255, 255, 255};

class ProgramWindow {
 public:
  ProgramWindow(const std::string& program, ProgramWindowOptions options);
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  // Waits for the window at width x height, uncovers it as a whole (the program must repaint) and
  // returns the picture once that paint has ended.
  Picture picture(int width, int height);
  // Resizes the window, marked unpainted but not uncovered, and returns the picture the program
  // paints in answer to the resize alone.
  Picture resize(int width, int height);

  ChildProcess& program() { return *program_; }

 private:
  unsigned long window();  // an X window id
  void waitForSize(int width, int height);
  Picture waitForPaint();
  [[noreturn]] void fail(const std::string& what);

  ProgramWindowOptions options_;
  VirtualDisplay display_;
  std::unique_ptr<ChildProcess> program_;  // after the display: it ends first
  unsigned long window_ = 0;
};
