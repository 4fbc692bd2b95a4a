#include "tests/e2e/program_window.hpp"

#include <X11/Xlib.h>

#include <stdexcept>
#include <thread>

#include "tests/e2e/x_window.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto samplePeriod = std::chrono::milliseconds(50);
// A paint is over once the picture and the program's CPU time have both stood still this long. A
// replay of a million points keeps the program busy for far longer than one CPU tick (10 ms), and
// Mesa's software renderer copies its picture to the window only when the paint is flushed.
constexpr auto settleTime = std::chrono::milliseconds(400);

}  // namespace

ProgramWindow::ProgramWindow(const std::string& program, ProgramWindowOptions options)
    : options_(std::move(options)), display_(options_.timeout) {
  ChildOptions child = options_.child;
  child.environment.push_back("DISPLAY=" + display_.name());
  program_ = std::make_unique<ChildProcess>(program, child);
}

void ProgramWindow::fail(const std::string& what) {
  std::string message = what;
  if (const std::optional<ChildExit> end = program_->poll()) {
    message += "; the program has ended with " + describe(*end);
  }
  const std::string errors = program_->standardError();
  if (!errors.empty()) message += "; its standard error: " + errors;
  throw std::runtime_error(message);
}

unsigned long ProgramWindow::window() {
  const auto deadline = Clock::now() + options_.timeout;
  while (window_ == 0) {
    window_ = findTopLevelWindow(display_.connection(), options_.title);
    if (window_ != 0) break;
    if (program_->poll()) fail("the program ended before its window appeared");
    if (Clock::now() > deadline) fail("no window titled \"" + options_.title + "\" appeared");
    std::this_thread::sleep_for(samplePeriod);
  }
  return window_;
}

void ProgramWindow::waitForSize(int width, int height) {
  Display* display = display_.connection();
  const auto deadline = Clock::now() + options_.timeout;
  for (;;) {
    const WindowGeometry geometry = windowGeometry(display, window());
    // No window manager places the window: GLUT's default position (-1, -1) leaves its first row
    // and column off the screen, where they cannot be read. Place it as a window manager would.
    if (geometry.x < 0 || geometry.y < 0) {
      XMoveWindow(display, window_, 0, 0);
      checkRequests(display, "placing the window");
    } else if (geometry.viewable && geometry.width == width && geometry.height == height) {
      return;
    }
    if (program_->poll()) fail("the program ended while its window was awaited");
    if (Clock::now() > deadline) {
      fail("the window stayed " + std::to_string(geometry.width) + "x" +
           std::to_string(geometry.height) + " at " + std::to_string(geometry.x) + "," +
           std::to_string(geometry.y) + (geometry.viewable ? "" : ", unmapped,") + " instead of " +
           std::to_string(width) + "x" + std::to_string(height));
    }
    std::this_thread::sleep_for(samplePeriod);
  }
}

Picture ProgramWindow::waitForPaint() {
  Display* display = display_.connection();
  const auto deadline = Clock::now() + options_.timeout;
  Picture stable;
  long stableTicks = -1;
  auto stableSince = Clock::now();
  for (;;) {
    const long ticks = program_->cpuTicks();
    Picture current = readPicture(display, window());
    const auto now = Clock::now();
    if (countPixels(current, unpaintedMarker) != 0 || current != stable || ticks != stableTicks) {
      stable = std::move(current);
      stableTicks = ticks;
      stableSince = now;
    } else if (now - stableSince >= settleTime) {
      return stable;
    }
    if (program_->poll()) fail("the program ended before its window was painted");
    if (now > deadline) {
      const std::size_t unpainted = countPixels(stable, unpaintedMarker);
      fail(unpainted != 0 ? "the program did not repaint " + std::to_string(unpainted) +
                                " pixels of its window"
                          : "the window's picture did not settle");
    }
    std::this_thread::sleep_for(samplePeriod);
  }
}

Picture ProgramWindow::picture(int width, int height) {
  waitForSize(width, height);
  markUnpainted(display_.connection(), window_, unpaintedMarker, true);
  return waitForPaint();
}

Picture ProgramWindow::resize(int width, int height) {
  Display* display = display_.connection();
  markUnpainted(display, window(), unpaintedMarker, false);
  XResizeWindow(display, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  checkRequests(display, "resizing the window");
  waitForSize(width, height);
  return waitForPaint();
}
