#pragma once
// What the tests in this process expect of a paint made against the recording stand-in.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "common/colored_point.hpp"
#include "tests/recorder/recorder.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/color_bits.hpp"

// Calls `paint` (any callable) `paints` times, each paint recorded on its own, and expects every
// later paint to make the first one's calls exactly: a plot is computed once and then replayed.
// Returns the first paint's calls and leaves the recording empty, as a million points' calls are
// worth freeing.
template <class Paint>
std::vector<RecordedCall> recordRepeatedPaints(Paint paint, int paints = 2) {
  recorder::clearCalls();
  paint();
  const std::vector<RecordedCall> first = recorder::calls();
  for (int later = 2; later <= paints; ++later) {
    recorder::clearCalls();
    paint();
    const std::vector<RecordedCall>& calls = recorder::calls();
    if (calls == first) continue;
    std::size_t at = 0;
    while (at < calls.size() && at < first.size() && calls[at] == first[at]) ++at;
    ADD_FAILURE() << "paint " << later << " differs from the first: " << calls.size()
                  << " calls where the first made " << first.size() << ", the first difference at "
                  << "call " << at
                  << (at < calls.size() ? ": " + recorder::describe(calls[at]) : std::string());
  }
  recorder::clearCalls();
  return first;
}

// Expects the calls of one paint of a plot: glClear, then for each point in list order, x from
// the outer axis and y from the inner one, glBegin(GL_POINTS), glColor3f of pointColor(x, y),
// glVertex3f(x, y, 0) and glEnd, every float by its bits; then glFlush. Names the first few calls
// that differ.
template <class OuterAxis, class InnerAxis, class PointColor>
void expectPlotPaint(const std::vector<RecordedCall>& calls, const OuterAxis& outer,
                     const InnerAxis& inner, PointColor pointColor) {
  std::size_t at = 0;
  std::size_t mismatches = 0;
  const auto expect = [&](const RecordedCall& call) {
    if (at < calls.size() && calls[at] != call && ++mismatches <= 5) {
      ADD_FAILURE() << "call " << at << ": " << recorder::describe(calls[at]) << ", expected "
                    << recorder::describe(call);
    }
    ++at;
  };
  expect({GlCall::glClear, {GL_COLOR_BUFFER_BIT, 0, 0}});
  for (const float x : outer) {
    for (const float y : inner) {
      expect({GlCall::glBegin, {GL_POINTS, 0, 0}});
      expect({GlCall::glColor3f, colorBits(pointColor(x, y))});
      expect({GlCall::glVertex3f, {bits(x), bits(y), 0}});
      expect({GlCall::glEnd, {0, 0, 0}});
    }
  }
  expect({GlCall::glFlush, {0, 0, 0}});
  EXPECT_EQ(calls.size(), at) << "the number of calls";
  EXPECT_EQ(mismatches, 0u) << "calls that differ";
}
