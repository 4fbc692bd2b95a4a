/*
 * Wraps the Xlib calls the tests need: finding a named top-level window, reading its geometry and
 * pixels as 8-bit RGB, and setting a marker background. collectXErrors must run before the first
 * connection is used. From then on X errors do not end the process: the handler records the first
 * one, and checkRequests syncs, throws with its text and clears it. A lost connection ends the
 * process.
 */
#include "tests/e2e/x_window.hpp"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// The first error since the last check: Xlib reports errors through a plain function.
int firstErrorCode = 0;
char firstErrorText[256];

// Later errors are dropped until the next check clears the code, so the message names the error
// that came first.
int collectError(Display* display, XErrorEvent* event) {
  if (firstErrorCode == 0) {
    firstErrorCode = event->error_code;
    XGetErrorText(display, event->error_code, firstErrorText, sizeof firstErrorText);
  }
  return 0;
}

int lostServer(Display*) {
  std::fputs("lost the connection to the virtual X server\n", stderr);
  std::_Exit(1);  // Xlib would exit anyway; children go with us through their death signal
}

// The 8-bit value of one channel of a pixel under the visual's mask.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  // Example: a 5-bit mask 0xF800 gives shift 11, top 31; value 16 becomes (16*255+15)/31 = 132,
  // and value 31 becomes 255.
  const int shift = std::countr_zero(mask);
  const int width = std::popcount(mask);
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long top = (1ul << width) - 1;
  // Other depths than 8 bits a channel are scaled to 8 by rounding to nearest.
  return static_cast<std::uint8_t>(width == 8 ? value : (value * 255 + top / 2) / top);
}

unsigned long pixelOf(Display* display, Window window, Rgb8 color) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  const Visual* visual = attributes.visual;
  unsigned long pixel = 0;
  for (auto [value, mask] : {std::pair{color.r, visual->red_mask},
                             {color.g, visual->green_mask},
                             {color.b, visual->blue_mask}}) {
    const int width = std::popcount(mask);
    // The inverse of channel(): 255 in a 5-bit field gives (255*31+127)/255 = 31, the field's full
    // value.
    const unsigned long scaled =
        (static_cast<unsigned long>(value) * ((1ul << width) - 1) + 127) / 255;
    pixel |= scaled << std::countr_zero(mask);
  }
  return pixel;
}

// Syncs and forgets any error since the last check.
void discardErrors(Display* display) {
  // The sync makes sure the errors of every queued request have arrived before the code is
  // cleared.
  XSync(display, False);
  firstErrorCode = 0;
}

}  // namespace

Window findTopLevelWindow(Display* display, const std::string& title) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count && found == 0; ++i) {
      char* name = nullptr;
      // A window may vanish between the query and this call; its error is discarded below.
      if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
        // An empty title takes the first named child in the order XQueryTree returns them, bottom
        // of the stack first; the result is 0 when nothing matches.
        if (title.empty() || title == name) found = children[i];
        XFree(name);
      }
    }
    if (children != nullptr) XFree(children);
  }
  discardErrors(display);
  return found;
}

WindowGeometry windowGeometry(Display* display, Window window) {
  XWindowAttributes attributes;
  // A zero status means the request failed; a recorded X error gives the message its text,
  // otherwise the generic throw follows.
  if (XGetWindowAttributes(display, window, &attributes) == 0) {
    checkRequests(display, "the window's geometry");
    throw std::runtime_error("the window's geometry: the window is gone");
  }
  return {attributes.x, attributes.y, attributes.width, attributes.height,
          attributes.map_state == IsViewable};
}

Picture readPicture(Display* display, Window window) {
  const WindowGeometry geometry = windowGeometry(display, window);
  // XDestroyImage is a macro, not a function to point to.
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display, window, 0, 0, static_cast<unsigned>(geometry.width),
                static_cast<unsigned>(geometry.height), AllPlanes, ZPixmap),
      destroy);
  // Checked before the null test, so an X error's text wins over the bare "no image".
  checkRequests(display, "reading the window's pixels");
  if (!image) throw std::runtime_error("reading the window's pixels: no image");
  // Pixels are row-major: the pixel at (column, row) is at row * width + column.
  Picture picture{geometry.width, geometry.height, {}};
  picture.pixels.reserve(static_cast<std::size_t>(geometry.width) *
                         static_cast<std::size_t>(geometry.height));
  for (int row = 0; row < geometry.height; ++row) {
    for (int column = 0; column < geometry.width; ++column) {
      const unsigned long pixel = XGetPixel(image.get(), column, row);
      picture.pixels.push_back({channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                channel(pixel, image->blue_mask)});
    }
  }
  return picture;
}

void markUnpainted(Display* display, Window window, Rgb8 marker, bool expose) {
  XSetWindowBackground(display, window, pixelOf(display, window, marker));
  // Width and height 0 clear the whole window. With expose the server also sends Expose events, so
  // the program must repaint all of it; without, only the marker shows where nothing repaints.
  XClearArea(display, window, 0, 0, 0, 0, expose ? True : False);
  checkRequests(display, "marking the window unpainted");
}

void checkRequests(Display* display, const std::string& what) {
  XSync(display, False);
  // Throws only when an error was recorded, and clears the code first so the next check starts
  // clean.
  if (firstErrorCode != 0) {
    const std::string text = firstErrorText;
    firstErrorCode = 0;
    throw std::runtime_error(what + ": X error " + text);
  }
}

void collectXErrors() {
  XSetErrorHandler(collectError);
  // lostServer replaces Xlib's own exit with an immediate _Exit after one line on standard error.
  XSetIOErrorHandler(lostServer);
}
