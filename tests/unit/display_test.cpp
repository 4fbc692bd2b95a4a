// The generic point display against the recording stand-in, in this process.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "common/point_display.hpp"
#include "common/sample_range.hpp"
#include "tests/recorder/recorded_paints.hpp"

namespace {

// -1.5, -0.5, 0.5, 1.5: two values outside the view.
SampleRange viewAxis() { return sampleRange(-1.5f, -0.5f, 1.5f); }

SampleRange emptyAxis() { return sampleRange(2.0f, 3.0f, 1.0f); }

class Display : public testing::Test {
 protected:
  void SetUp() override { recorder::clearCalls(); }

  // An axis factory that notes how many calls were recorded when it was called.
  auto recordedAxis() {
    return [this] {
      axesMadeAt.push_back(recorder::calls().size());
      return viewAxis();
    };
  }

  // The color (x, y, 0.5), counted; the point's glBegin is the last call before it is computed.
  auto countingColor() {
    return [this](float x, float y) {
      ++colorsComputed;
      EXPECT_EQ(recorder::calls().back().call, GlCall::glBegin);
      return Color3{x, y, 0.5f};
    };
  }

  std::vector<std::size_t> axesMadeAt;
  int colorsComputed = 0;
};

TEST_F(Display, FirstPaintComputesEachPointBetweenItsBeginAndColor) {
  PointList list;
  displayPoints(list, recordedAxis(), recordedAxis(), countingColor());
  const auto& calls = recorder::calls();
  ASSERT_EQ(calls.size(), 4u * 16 + 2);  // every point is sent, also those outside the view
  expectPlotPaint(calls, viewAxis(), viewAxis(), [](float x, float y) {
    return Color3{x, y, 0.5f};
  });
  EXPECT_EQ(colorsComputed, 16);
  ASSERT_EQ(axesMadeAt.size(), 2u);
  EXPECT_EQ(std::ranges::count(axesMadeAt, 0u), 0) << "an axis was made before glClear";
}

TEST_F(Display, LaterPaintsReplayTheSameCallsAndComputeNothing) {
  PointList list;
  recordRepeatedPaints(
      [&] { displayPoints(list, recordedAxis(), recordedAxis(), countingColor()); }, 3);
  EXPECT_EQ(colorsComputed, 16);
  EXPECT_EQ(axesMadeAt.size(), 2u) << "a later paint made an axis";
  EXPECT_EQ(list.points.size(), 16u);
}

TEST_F(Display, EmptyAxisPaintsClearAndFlushOnly) {
  PointList list;
  displayPoints(list, emptyAxis, recordedAxis(), countingColor());
  ASSERT_EQ(recorder::calls().size(), 2u);
  EXPECT_EQ(recorder::calls()[0].call, GlCall::glClear);
  EXPECT_EQ(recorder::calls()[1].call, GlCall::glFlush);
  EXPECT_EQ(colorsComputed, 0);
}

TEST_F(Display, FailingColorClosesItsPrimitiveAndIssuesNoFlush) {
  PointList list;
  const auto failing = [](float, float) -> Color3 { throw std::runtime_error("no color"); };
  EXPECT_THROW(displayPoints(list, recordedAxis(), recordedAxis(), failing), std::runtime_error);
  const auto& calls = recorder::calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].call, GlCall::glClear);
  EXPECT_EQ(calls[1].call, GlCall::glBegin);
  EXPECT_EQ(calls[2].call, GlCall::glEnd);
}

}  // namespace
