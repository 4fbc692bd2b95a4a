// The generic point display against the recording stand-in, in this process.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/kept_axis.hpp"
#include "common/point_display.hpp"
#include "common/sample_range.hpp"
#include "tests/recorder/recorded_paints.hpp"

namespace {

// -1.5, -0.5, 0.5, 1.5: two values outside the view.
SampleRange viewAxis() { return sampleRange(-1.5f, -0.5f, 1.5f); }

SampleRange emptyAxis() { return sampleRange(2.0f, 3.0f, 1.0f); }

// The color every test here paints a point in: its position, and blue 0.5.
Color3 positionColor(float x, float y) { return {x, y, 0.5f}; }

// viewAxis() counting every value it produces in `produced`: the first one as a walk begins, then
// one at each step, the step onto the candidate that ends the walk included.
struct CountedAxis {
  struct Iterator {
    using value_type = float;
    using difference_type = std::ptrdiff_t;

    SampleRangeIterator at;
    int* produced;

    float operator*() const { return *at; }
    Iterator& operator++() {
      ++at;
      ++*produced;
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t end) const { return at == end; }
  };

  int* produced;

  Iterator begin() const {
    ++*produced;
    return {viewAxis().begin(), produced};
  }
  std::default_sentinel_t end() const { return {}; }
};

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

  // positionColor, counted; the point's glBegin is the last call before it is computed.
  auto countingColor() {
    return [this](float x, float y) {
      ++colorsComputed;
      EXPECT_EQ(recorder::calls().back().call, GlCall::glBegin);
      return positionColor(x, y);
    };
  }

  // How many values each axis had produced as each point's color was computed, right after its
  // glBegin, in list order.
  template <class InnerAxis>
  std::vector<std::pair<int, int>> producedAtEachPoint(InnerAxis innerAxis) {
    std::vector<std::pair<int, int>> produced;
    PointList list;
    displayPoints(
        list, [this] { return CountedAxis{&outerProduced}; }, innerAxis,
        [&](float x, float y) {
          produced.emplace_back(outerProduced, innerProduced);
          return positionColor(x, y);
        });
    return produced;
  }

  std::vector<std::size_t> axesMadeAt;
  int colorsComputed = 0;
  int outerProduced = 0;
  int innerProduced = 0;
};

// Four values and the candidate after them: five values produced by a whole walk. No value is
// produced before the point that needs it; a plain inner axis is walked afresh for every x.
TEST_F(Display, AxesAreProducedAsTheWalkReachesThem) {
  const auto produced = producedAtEachPoint([this] { return CountedAxis{&innerProduced}; });
  std::vector<std::pair<int, int>> expected;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) expected.emplace_back(i + 1, 5 * i + j + 1);
  }
  EXPECT_EQ(produced, expected);
}

// A kept inner axis is produced once, as the first row walks it; every later row replays it.
TEST_F(Display, KeptInnerAxisIsProducedByTheFirstRowAlone) {
  const auto produced =
      producedAtEachPoint([this] { return keptAxis(CountedAxis{&innerProduced}); });
  std::vector<std::pair<int, int>> expected;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) expected.emplace_back(i + 1, i == 0 ? j + 1 : 5);
  }
  EXPECT_EQ(produced, expected);
  // The values it kept as it grew, moving them, are those it replays.
  expectPlotPaint(recorder::calls(), viewAxis(), viewAxis(), positionColor);
}

TEST_F(Display, FirstPaintComputesEachPointBetweenItsBeginAndColor) {
  PointList list;
  displayPoints(list, recordedAxis(), recordedAxis(), countingColor());
  const auto& calls = recorder::calls();
  ASSERT_EQ(calls.size(), 4u * 16 + 2);  // every point is sent, also those outside the view
  expectPlotPaint(calls, viewAxis(), viewAxis(), positionColor);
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
