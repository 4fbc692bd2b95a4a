// vemra5's plot computed in this process: counts and colors over the 1001 x 1001 square.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/color_bits.hpp"
#include "tests/support/plot_grid.hpp"
#include "vemra5/eleven_band_palette.hpp"
#include "vemra5/vemra5.hpp"

namespace {

// Colors are compared as the bit patterns of their three components. Black is the color of every
// count whose residue modulo 40 is 0.
constexpr ColorBits black{0, 0, 0};
// Dark blue is the band of counts 1 to 4, so a point that escapes within four steps shows it.
constexpr ColorBits darkBlue{0, 0, 0x3E99999A};

// The constant that the lines "0.51" and "-0.2" convert to.
const Complex typedDefault{fromBits(0x3F028F5C), fromBits(0xBE4CCCCD)};

// The counts of the whole plot of c in list order.
std::vector<std::int32_t> countsOf(Complex c) {
  const std::vector<float>& axis = cachedFullSquareAxis();
  // The same axis serves for x and y, so the plot covers the square in both directions.
  return plotCounts(axis, axis, [c](float x, float y) { return vemra5::pointCount(c, x, y); });
}

// Computed once: two tests read them.
const std::vector<std::int32_t>& typedDefaultCounts() {
  // The static local is filled on the first call and shared by both tests that use it, so the
  // 1,002,001 counts are computed once.
  static const std::vector<std::int32_t> counts = countsOf(typedDefault);
  return counts;
}

// Number of points of each color over a plot's counts.
std::map<ColorBits, int> colorTotals(const std::vector<std::int32_t>& counts) {
  std::map<ColorBits, int> totals;
  for (const std::int32_t count : counts) ++totals[colorBits(elevenBand::colorD(count))];
  return totals;
}

TEST(Vemra5Plot, BandTotalsOfTheTypedDefault) {
  // The totals add up to 1,002,001, which is 1001 × 1001, so every point falls in exactly one of
  // the eleven colors.
  const std::map<ColorBits, int> expected{
      {black, 2},
      {darkBlue, 308822},
      {{0, 0, 0x3F19999A}, 545225},
      {{0, 0, 0x3F800000}, 108072},
      {{0x3E99999A, 0, 0x3F800000}, 30598},
      {{0x3F19999A, 0, 0x3F800000}, 6998},
      {{0x3F800000, 0, 0x3F800000}, 1718},
      {{0x3F800000, 0x3E99999A, 0x3F19999A}, 430},
      {{0x3F800000, 0x3F19999A, 0x3E99999A}, 104},
      {{0x3F800000, 0x3F800000, 0}, 26},
      {{0x3F4CCCCD, 0x3F800000, 0}, 6},
  };
  EXPECT_EQ(colorTotals(typedDefaultCounts()), expected);
}

// Counts lie in 2..40, none is 38, and only two points reach 40: both black.
TEST(Vemra5Plot, CountsOfTheTypedDefault) {
  const std::vector<float>& axis = cachedFullSquareAxis();
  const std::vector<std::int32_t>& counts = typedDefaultCounts();
  std::map<std::int32_t, int> histogram;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    ++histogram[counts[i]];
    if (counts[i] == 40) {
      // The index maps back to its point with x = axis[i / 1001] and y = axis[i % 1001]. For
      // example, i = 1002 gives x = axis[1] and y = axis[1].
      const float x = axis[i / axis.size()], y = axis[i % axis.size()];
      EXPECT_TRUE((bits(x) == 0x3EB02080 && bits(y) == 0xBF7BE6C0) ||
                  (bits(x) == 0xBEB02080 && bits(y) == 0x3F7BE6C0))
          << std::hex << bits(x) << " " << bits(y);
    }
  }
  // A std::map keeps its keys sorted, so begin() gives the least count and rbegin() the greatest.
  EXPECT_EQ(histogram.begin()->first, 2);
  EXPECT_EQ(histogram.rbegin()->first, 40);
  EXPECT_EQ(histogram[40], 2);
  EXPECT_FALSE(histogram.contains(38));
  EXPECT_FALSE(histogram.contains(41));
}

// The point is stored as float bits, so the case pins the exact coordinates rather than a rounded
// decimal.
struct PointCase {
  const char* name;
  Complex c;
  std::uint32_t x, y;
  std::int32_t count;
  ColorBits color;
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

// Under the zero constant, points near the corners escape in 3 steps, while the points tested near
// the middle never escape and reach 40.
const PointCase pointCases[] = {
    {"ZeroConstantNearHalf", {0, 0}, 0x3EFFFF78, 0x3EFFFF78, 40, black},
    {"ZeroConstantCorner", {0, 0}, 0x3F7FFF50, 0x3F7FFF50, 3, darkBlue},
    {"ZeroConstantOppositeCorner", {0, 0}, 0xBF7FFF50, 0xBF7FFF50, 3, darkBlue},
    {"ZeroConstantFirstPoint", {0, 0}, 0x3B03126F, 0x3B03126F, 40, black},
    {"ZeroConstantLastPoint", {0, 0}, 0, 0, 40, black},
    {"DefaultOrigin", typedDefault, 0, 0, 6, {0, 0, 0x3F19999A}},
    {"DefaultCorner", typedDefault, 0x3F7FFF50, 0xBF7FFF50, 2, darkBlue},
    {"DefaultBlackPoint", typedDefault, 0x3EB02080, 0xBF7BE6C0, 40, black},
};

class Vemra5Point : public testing::TestWithParam<PointCase> {};

TEST_P(Vemra5Point, CountAndColor) {
  const PointCase& p = GetParam();
  // fromBits restores each coordinate from its stored bits before the count is taken.
  const std::int32_t count = vemra5::pointCount(p.c, fromBits(p.x), fromBits(p.y));
  EXPECT_EQ(count, p.count);
  EXPECT_EQ(colorBits(elevenBand::colorD(count)), p.color);
}

INSTANTIATE_TEST_SUITE_P(Vemra5Plot, Vemra5Point, testing::ValuesIn(pointCases), caseName);

struct UniformCase {
  const char* name;
  std::u32string realPartLine, imagePartLine;
  ColorBits color;
};

void PrintTo(const UniformCase& c, std::ostream* out) { *out << c.name; }

// Constants typed as lines whose plot has a single color.
const UniformCase uniformCases[] = {
    {"NaNRealPart", U"NaN", U"0", black},
    {"NaNImagePart", U"0.51", U"-NaN", black},
    {"LargeRealPart", U"1e20", U"0", darkBlue},
    {"InfiniteRealPart", U"Infinity", U"0", darkBlue},
    {"NegativeInfiniteImagePart", U"0", U"-Infinity", darkBlue},
    {"ModulusJustAboveSix", U"0", U"6.00001", darkBlue},
};

class Vemra5UniformPlot : public testing::TestWithParam<UniformCase> {};

TEST_P(Vemra5UniformPlot, EveryPointOneColor) {
  // With no value held, constantOf converts the two lines, real part first, just as when the
  // constant is first used.
  vemra5::LazyConstant constant{{GetParam().realPartLine, GetParam().imagePartLine}, std::nullopt};
  EXPECT_EQ(colorTotals(countsOf(vemra5::constantOf(constant))),
            (std::map<ColorBits, int>{{GetParam().color, 1001 * 1001}}));
}

INSTANTIATE_TEST_SUITE_P(Vemra5Plot, Vemra5UniformPlot, testing::ValuesIn(uniformCases), caseName);

}  // namespace
