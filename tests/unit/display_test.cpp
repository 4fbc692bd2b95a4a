// The generic point display against the recording stand-in, in this process.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "common/point_display.hpp"
#include "common/sample_range.hpp"
#include "tests/recorder/recorder.hpp"
#include "tests/support/bits.hpp"

namespace {

int colorsComputed = 0;
std::size_t callsBeforeColor = 0;

Color3 countingColor(float x, float y) {
  ++colorsComputed;
  // The point's glBegin is the last call before its color is computed.
  EXPECT_EQ(recorder::calls().back().call, GlCall::glBegin);
  callsBeforeColor = recorder::calls().size();
  return {x, y, 0.5f};
}

std::size_t axesMadeAfter = 0;

SampleRange recordedAxis() {
  axesMadeAfter = recorder::calls().size();
  return sampleRange(-1.5f, -0.5f, 1.5f);  // -1.5, -0.5, 0.5, 1.5: two values outside the view
}

SampleRange emptyAxis() { return sampleRange(2.0f, 3.0f, 1.0f); }

class Display : public testing::Test {
 protected:
  void SetUp() override {
    recorder::clearCalls();
    colorsComputed = 0;
  }
};

TEST_F(Display, FirstPaintComputesEachPointBetweenItsBeginAndColor) {
  PointList list;
  displayPoints(list, recordedAxis, recordedAxis, countingColor);
  const auto& calls = recorder::calls();
  ASSERT_EQ(calls.size(), 4u * 16 + 2);  // every point is sent, also those outside the view
  EXPECT_EQ(calls.front(), (RecordedCall{GlCall::glClear, {GL_COLOR_BUFFER_BIT, 0, 0}}));
  EXPECT_EQ(calls.back().call, GlCall::glFlush);
  EXPECT_GE(axesMadeAfter, 1u) << "an axis was made before glClear";
  EXPECT_EQ(colorsComputed, 16);
  const float values[] = {-1.5f, -0.5f, 0.5f, 1.5f};
  for (std::size_t i = 0; i < 16; ++i) {
    const float x = values[i / 4], y = values[i % 4];  // x outer, y inner
    const RecordedCall* point = &calls[1 + 4 * i];
    EXPECT_EQ(point[0], (RecordedCall{GlCall::glBegin, {GL_POINTS, 0, 0}}));
    EXPECT_EQ(point[1], (RecordedCall{GlCall::glColor3f, {bits(x), bits(y), bits(0.5f)}}));
    EXPECT_EQ(point[2], (RecordedCall{GlCall::glVertex3f, {bits(x), bits(y), 0u}}));
    EXPECT_EQ(point[3].call, GlCall::glEnd);
  }
}

TEST_F(Display, LaterPaintsReplayTheSameCallsAndComputeNothing) {
  PointList list;
  displayPoints(list, recordedAxis, recordedAxis, countingColor);
  const std::vector<RecordedCall> first = recorder::calls();
  for (int paint = 0; paint < 2; ++paint) {
    recorder::clearCalls();
    axesMadeAfter = 0;
    displayPoints(list, recordedAxis, recordedAxis, countingColor);
    EXPECT_EQ(recorder::calls(), first);
  }
  EXPECT_EQ(colorsComputed, 16);
  EXPECT_EQ(axesMadeAfter, 0u) << "a later paint made an axis";
  EXPECT_EQ(list.points.size(), 16u);
}

TEST_F(Display, EmptyAxisPaintsClearAndFlushOnly) {
  PointList list;
  displayPoints(list, emptyAxis, recordedAxis, countingColor);
  ASSERT_EQ(recorder::calls().size(), 2u);
  EXPECT_EQ(recorder::calls()[0].call, GlCall::glClear);
  EXPECT_EQ(recorder::calls()[1].call, GlCall::glFlush);
  EXPECT_EQ(colorsComputed, 0);
}

TEST_F(Display, FailingColorClosesItsPrimitiveAndIssuesNoFlush) {
  PointList list;
  const auto failing = [](float, float) -> Color3 { throw std::runtime_error("no color"); };
  EXPECT_THROW(displayPoints(list, recordedAxis, recordedAxis, failing), std::runtime_error);
  const auto& calls = recorder::calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].call, GlCall::glClear);
  EXPECT_EQ(calls[1].call, GlCall::glBegin);
  EXPECT_EQ(calls[2].call, GlCall::glEnd);
}

}  // namespace
