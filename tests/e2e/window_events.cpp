/*
 * Counts top-level windows from the root window's substructure events: CreateNotify events whose
 * parent is the root, and MapNotify events reported to the root.
 */
#include "tests/e2e/window_events.hpp"

#include <X11/Xlib.h>

void watchTopLevelWindows(Display* display) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);  // the selection holds before the caller starts the program
}

TopLevelWindows collectTopLevelWindows(Display* display) {
  // XSync first, so every event the server sent for earlier requests is queued before XPending
  // counts it.
  XSync(display, False);
  TopLevelWindows windows;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display)) {
      ++windows.created;
    }
    if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
      ++windows.mapped;
    }
  }
  return windows;
}
