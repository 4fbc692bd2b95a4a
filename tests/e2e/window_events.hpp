#pragma once
// Top-level windows seen coming and going on an X display: the windows of a program that may end
// before anyone could look at them. Xlib's headers stay in window_events.cpp, as its macros
// (Complex among them) would clash with the program's names.

struct _XDisplay;

struct TopLevelWindows {
  int created = 0;
  int mapped = 0;
};

// From now on the display's connection collects the creation and mapping of top-level windows.
void watchTopLevelWindows(_XDisplay* display);

// The top-level windows created and mapped since the watch began or the last call.
TopLevelWindows collectTopLevelWindows(_XDisplay* display);
