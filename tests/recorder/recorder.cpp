/*
 * Stands in for the GLUT and GL functions a plot program calls, recording each call as a GlCall
 * with three 32-bit arguments, floats by their bits. Tests read these through recorder::calls and
 * empty them with clearCalls. glutMainLoop runs the registered display callback GLREC_PAINTS
 * times, or twice when that is unset. GLREC_TRACE set to "1" prints each call as it is recorded.
 * GLREC_ROUNDING gives chosen points a directed rounding mode: glBegin sets it per point, while
 * glClear and glFlush return to nearest.
 */
#include "recorder.hpp"

#include <GL/glut.h>

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "tests/support/bits.hpp"

namespace {

// What glutInit and glutCreateWindow received, for their trace lines.
struct RecordedStartup {
  int count = 0;                    // the count glutInit received
  std::vector<std::string> vector;  // its entries before the null pointer
  bool nullTerminated = false;      // entry `count` was a null pointer
  std::string title;
};

std::vector<RecordedCall> recorded;
RecordedStartup startupRecord;
void (*displayCallback)() = nullptr;
// Read once at startup; only the exact value "1" turns tracing on.
const bool tracing = [] {
  const char* trace = std::getenv("GLREC_TRACE");
  return trace != nullptr && std::string(trace) == "1";
}();

// GLREC_ROUNDING as point index -> rounding mode; a list that cannot be read ends the process.
std::map<std::size_t, int> roundedPoints() {
  std::map<std::size_t, int> points;
  const char* list = std::getenv("GLREC_ROUNDING");
  if (list == nullptr) return points;
  const std::string text = list;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string item = text.substr(at, comma - at);
    const std::size_t colon = std::min(item.find(':'), item.size());
    const std::string mode = item.substr(std::min(colon + 1, item.size()));
    std::size_t point = 0;
    // The index must fill everything before the colon, so "3x:upward" leaves end short of the
    // colon and is rejected.
    const auto [end, error] = std::from_chars(item.data(), item.data() + colon, point);
    if (error != std::errc{} || end != item.data() + colon ||
        (mode != "upward" && mode != "downward")) {
      std::fprintf(stderr, "recorder: GLREC_ROUNDING: cannot read '%s'\n", item.c_str());
      std::exit(2);
    }
    points[point] = mode == "upward" ? FE_UPWARD : FE_DOWNWARD;
    at = comma + 1;
  }
  return points;
}

const std::map<std::size_t, int> rounding = roundedPoints();
std::size_t pointsBegun = 0;  // in the current paint

// A point's stretch rounds as GLREC_ROUNDING says, or to nearest; the rest of a paint to nearest.
void roundForPoint() {
  if (rounding.empty()) return;
  // Points are counted by glBegin calls since the last glClear, starting from 0. A point that is
  // not listed runs to nearest, so a directed mode never carries past its own point.
  const auto mode = rounding.find(pointsBegun++);
  std::fesetround(mode == rounding.end() ? FE_TONEAREST : mode->second);
}

void roundToNearest() {
  if (!rounding.empty()) std::fesetround(FE_TONEAREST);
}

void record(GlCall call, std::uint32_t a = 0, std::uint32_t b = 0, std::uint32_t c = 0) {
  recorded.push_back({call, {a, b, c}});
  if (tracing) std::fprintf(stdout, "%s\n", recorder::describe(recorded.back()).c_str());
}

}  // namespace

namespace recorder {

const std::vector<RecordedCall>& calls() { return recorded; }
void clearCalls() { recorded.clear(); }

std::string describe(const RecordedCall& call) {
  char text[128];
  const auto& a = call.arguments;
  switch (call.call) {
    case GlCall::glutInit: {
      // glutInit and glutCreateWindow take their text from startupRecord, because a recorded call
      // holds only three integers.
      std::string line = "glutInit " + std::to_string(startupRecord.count);
      for (const std::string& entry : startupRecord.vector) line += " [" + entry + "]";
      return line + (startupRecord.nullTerminated ? " null" : " unterminated");
    }
    case GlCall::glutCreateWindow:
      return "glutCreateWindow \"" + startupRecord.title + "\"";
    case GlCall::glutReshapeWindow:
      std::snprintf(text, sizeof text, "glutReshapeWindow %d %d", static_cast<int>(a[0]),
                    static_cast<int>(a[1]));
      return text;
    case GlCall::glutGetWindow:
      return "glutGetWindow";
    case GlCall::glutDisplayFunc:
      return "glutDisplayFunc";
    case GlCall::glutMainLoop:
      return "glutMainLoop";
    case GlCall::glClear:
      std::snprintf(text, sizeof text, "glClear 0x%X", a[0]);
      return text;
    case GlCall::glBegin:
      std::snprintf(text, sizeof text, "glBegin %u", a[0]);
      return text;
    case GlCall::glEnd:
      return "glEnd";
    case GlCall::glColor3f:
      std::snprintf(text, sizeof text, "glColor3f %08X %08X %08X", a[0], a[1], a[2]);
      return text;
    case GlCall::glVertex3f:
      std::snprintf(text, sizeof text, "glVertex3f %08X %08X %08X", a[0], a[1], a[2]);
      return text;
    case GlCall::glFlush:
      return "glFlush";
  }
  // Reached only for a GlCall value that none of the cases above lists.
  return "unknown";
}

}  // namespace recorder

extern "C" {

void glutInit(int* count, char** vector) {
  startupRecord.count = *count;
  for (int i = 0; i < *count; ++i) startupRecord.vector.emplace_back(vector[i]);
  // Reads entry `count`, so vector must hold count + 1 entries for this check.
  startupRecord.nullTerminated = vector[*count] == nullptr;
  record(GlCall::glutInit);
}

int glutCreateWindow(const char* title) {
  startupRecord.title = title;
  record(GlCall::glutCreateWindow);
  return 7;  // not 1: a program that used the number as the current window would show it
}

void glutReshapeWindow(int width, int height) {
  record(GlCall::glutReshapeWindow, static_cast<std::uint32_t>(width),
         static_cast<std::uint32_t>(height));
}

int glutGetWindow() {
  record(GlCall::glutGetWindow);
  return 7;
}

void glutDisplayFunc(void (*callback)()) {
  displayCallback = callback;
  record(GlCall::glutDisplayFunc);
}

void glutMainLoop() {
  record(GlCall::glutMainLoop);
  const char* paints = std::getenv("GLREC_PAINTS");
  // A non-numeric GLREC_PAINTS gives 0 from atoi, so no paint runs; no paint runs without a
  // display callback either.
  const int count = paints == nullptr ? 2 : std::atoi(paints);
  for (int i = 0; i < count && displayCallback != nullptr; ++i) displayCallback();
}

void glClear(GLbitfield mask) {
  // Each paint counts points from 0 under to-nearest rounding, so a GLREC_ROUNDING index names the
  // same point in every paint.
  pointsBegun = 0;
  roundToNearest();
  record(GlCall::glClear, mask);
}
void glBegin(GLenum mode) {
  roundForPoint();
  record(GlCall::glBegin, mode);
}
void glEnd() { record(GlCall::glEnd); }
void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
  record(GlCall::glColor3f, bits(r), bits(g), bits(b));
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  record(GlCall::glVertex3f, bits(x), bits(y), bits(z));
}
void glFlush() {
  // Restores to-nearest after the last point, so a directed mode set for that point does not reach
  // code after the paint.
  roundToNearest();
  record(GlCall::glFlush);
}

}  // extern "C"
