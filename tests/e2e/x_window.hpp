#pragma once
// The few window operations a person's window system would perform on a program's window: find,
// place, resize, uncover; and reading its pixels. Xlib's headers define names such as Complex and
// Status as macros, so only the support library's own sources include this header.

#include <X11/Xlib.h>

#include <string>

#include "tests/e2e/picture.hpp"

struct WindowGeometry {
  int x;
  int y;
  int width;
  int height;
  bool viewable;
};

// The top-level window whose name is `title`, or with an empty title the one top-level window that
// has a name; 0 while there is none.
Window findTopLevelWindow(Display* display, const std::string& title);

WindowGeometry windowGeometry(Display* display, Window window);

// The whole window; it must lie on the screen, unobscured.
Picture readPicture(Display* display, Window window);

// Fills the window with `marker` and makes it the window's background, so that whatever the server
// clears (on a resize, on an uncovering) shows the marker until the program paints over it. With
// `expose`, the program is also told that the whole window needs painting, as when it is uncovered.
void markUnpainted(Display* display, Window window, Rgb8 marker, bool expose);

// X protocol errors are collected instead of ending the process (Xlib's default); this syncs with
// the server and throws std::runtime_error naming `what` if a request since the last check failed.
void checkRequests(Display* display, const std::string& what);

// Routes Xlib's errors to checkRequests; a lost server connection ends the process with a message.
void collectXErrors();
