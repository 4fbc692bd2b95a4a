/*
 * Tests vemra3's counts over the 1001-value full-square axis crossed with itself, using the counts
 * cached once per process. It checks their histogram and total steps, sample points given by their
 * bit patterns, and that each point has the same count as its negation. It also records a paint
 * and checks every point's color along with the color totals.
 */
#include "vemra3/vemra3.hpp"

#include <gtest/gtest.h>

#include <map>

#include "common/six_color_palette.hpp"
#include "tests/recorder/recorded_paints.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/color_bits.hpp"
#include "tests/unit/full_square_plot.hpp"

namespace {

TEST(Vemra3, HistogramOfCounts) {
  // Counts 2 to 41; none is 0, 1, 38 or 40.
  const int expected[] = {2746,  152124, 153952, 128206, 174747, 150460, 91812, 46012, 27222, 19084,
                          15754, 12302,  8726,   5820,   3750,   2644,   1986,  1400,  968,   620,
                          522,   318,    258,    154,    140,    80,     56,    40,    28,    24,
                          12,    12,     8,      4,      2,      2,      0,     4,     0,     2};
  std::map<std::int32_t, int> histogram;
  long long steps = 0;
  for (const std::int32_t count : fullSquareCounts()) {
    ++histogram[count];
    steps += count;
  }
  std::map<std::int32_t, int> expectedHistogram;
  for (std::int32_t count = 2; count <= 41; ++count) {
    if (expected[count - 2] != 0) expectedHistogram[count] = expected[count - 2];
  }
  EXPECT_EQ(histogram, expectedHistogram);
  // The sum of all 1,002,001 counts.
  EXPECT_EQ(steps, 6249794);
}

struct PointCase {
  const char* name;
  std::size_t index;  // in the list: 1001 times x's index on the axis, plus y's
  std::uint32_t x, y;
  std::int32_t count;
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

// Last is index 1,002,000 = 1001 × 1000 + 1000, which puts both coordinates on the axis's final
// zero.
const PointCase pointCases[] = {
    {"First", 0, 0x3B03126F, 0x3B03126F, 6},
    // x from the outer axis, y from the inner one; each axis rises to just below 1, then falls
    // from just above -1, then ends at 0.
    {"InnerAxisEnd", 1000, 0x3B03126F, 0x00000000, 6},
    {"OuterAxisSecond", 1001, 0x3B83126F, 0x3B03126F, 6},
    {"OuterAxisFirstNegative", 500500, 0xBB03126F, 0x3B03126F, 6},
    {"Last", 1002000, 0x00000000, 0x00000000, 6},
    {"CornerRightBottom", 500498, 0x3F7FFF50, 0xBF7FFF50, 2},
    {"CornerLeftTop", 1000498, 0xBF7FFF50, 0x3F7FFF50, 2},
    {"CornerRightTop", 499998, 0x3F7FFF50, 0x3F7FFF50, 3},
    {"CornerLeftBottom", 1000998, 0xBF7FFF50, 0xBF7FFF50, 3},
    // Real and imaginary parts are not symmetric.
    {"ImaginaryAxis", 1001249, 0x00000000, 0x3EFFFF78, 7},
    {"RealAxis", 250249, 0x3EFFFF78, 0x00000000, 5},
    {"ReachesLimit", 172162, 0x3EB02080, 0xBF7BE6C0, 41},
    {"ReachesLimitNegated", 672162, 0xBEB02080, 0x3F7BE6C0, 41},
    // Single rounding decides these: in double precision they would give 32 and 40.
    {"HingeOn31", 304191, 0x3F1BA588, 0xBF472A82, 31},
    {"HingeOn31Negated", 804191, 0xBF1BA588, 0x3F472A82, 31},
    {"HingeOn39", 85788, 0x3E3020A8, 0xBED0E500, 39},
    {"HingeOn39Negated", 585788, 0xBE3020A8, 0x3ED0E500, 39},
};

class Vemra3Point : public testing::TestWithParam<PointCase> {};

TEST_P(Vemra3Point, CountAtListIndex) {
  const PointCase& c = GetParam();
  // The index is decoded into positions on both axes. The count is then checked twice: computed
  // fresh from the decoded bits, and read from the cached list, so the list's order must match the
  // function.
  EXPECT_EQ(bits(cachedFullSquareAxis()[c.index / 1001]), c.x);
  EXPECT_EQ(bits(cachedFullSquareAxis()[c.index % 1001]), c.y);
  EXPECT_EQ(vemra3::pointCount(fromBits(c.x), fromBits(c.y)), c.count);
  EXPECT_EQ(fullSquareCounts()[c.index], c.count);
}

INSTANTIATE_TEST_SUITE_P(Vemra3, Vemra3Point, testing::ValuesIn(pointCases), caseName);

// negatedIndex pairs each point with (-x, -y). For example, 172162 (x index 171, y index 991)
// pairs with 672162 (x index 671, y index 491), and both have count 41.
TEST(Vemra3, OppositePointsHaveTheSameCount) {
  const auto& counts = fullSquareCounts();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    ASSERT_EQ(counts[i], counts[negatedIndex(i)]) << i;
  }
}

// One paint: 4,008,006 calls, every point in its color, the same on every paint; and the color
// totals.
TEST(Vemra3, PaintsThroughTheRecorder) {
  const std::vector<RecordedCall> first = recordRepeatedPaints(vemra3::display);
  // Four calls per point plus two: 4 × 1,002,001 + 2 = 4,008,006.
  ASSERT_EQ(first.size(), 4008006u);
  expectPlotPaint(first, cachedFullSquareAxis(), cachedFullSquareAxis(),
                  [](float x, float y) { return sixColor::colorD(vemra3::pointCount(x, y)); });
  std::map<ColorBits, int> colors;
  for (std::size_t i = 0; i < 1001 * 1001; ++i) ++colors[first[2 + 4 * i].arguments];
  const std::uint32_t one = 0x3F800000;
  // The six totals add up to 1,002,001, so every point gets exactly one of the six colors.
  EXPECT_EQ(colors, (std::map<ColorBits, int>{{{one, 0, 0}, 192775},
                                              {{0, one, 0}, 164342},
                                              {{0, 0, one}, 104404},
                                              {{one, one, 0}, 204672},
                                              {{one, 0, one}, 185510},
                                              {{0, one, one}, 150298}}));
}

}  // namespace
