/*
 * Checks the two palettes that turn an iteration count into a color. Table-driven cases compare
 * colors by their bit patterns rather than by float equality, so a near miss or a negative zero
 * fails. Each case prints as its count, which names the generated test.
 */
#include <gtest/gtest.h>

#include "common/six_color_palette.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/color_bits.hpp"
#include "vemra4/twenty_color_palette.hpp"

namespace {

// One count and the color the palette must give for it.
struct ColorCase {
  std::int32_t count;
  Color3 color;
};

void PrintTo(const ColorCase& c, std::ostream* out) { *out << "Count" << c.count; }

// These cases expect the colors to repeat every six counts: 6, 12, 30 and 36 give the color of 0,
// 31 gives that of 1 (31 mod 6 = 1), and 40 and 41 give those of 4 and 5.
const ColorCase sixColorCases[] = {
    {0, {1, 0, 0}},  {1, {0, 1, 0}},  {2, {0, 0, 1}},  {3, {1, 1, 0}},
    {4, {1, 0, 1}},  {5, {0, 1, 1}},  {6, {1, 0, 0}},  {12, {1, 0, 0}},
    {30, {1, 0, 0}}, {36, {1, 0, 0}}, {31, {0, 1, 0}},  // where vemra2's iteration stops
    {40, {1, 0, 1}}, {41, {0, 1, 1}},                   // where vemra3's stops
};

class SixColor : public testing::TestWithParam<ColorCase> {};

TEST_P(SixColor, ColorOfCount) {
  EXPECT_EQ(colorBits(sixColor::colorD(GetParam().count)), colorBits(GetParam().color));
}

INSTANTIATE_TEST_SUITE_P(Palette, SixColor, testing::ValuesIn(sixColorCases), caseName);

// Counts 1 to 9 raise blue by tenths, and 10 to 19 raise red by tenths with blue at 1. The colors
// repeat every twenty counts, so 39 gives the color of 19 and 40 gives black.
const ColorCase twentyColorCases[] = {
    {0, {0, 0, 0}},     {1, {0, 0, 0.1f}},  {2, {0, 0, 0.2f}},  {3, {0, 0, 0.3f}},
    {4, {0, 0, 0.4f}},  {5, {0, 0, 0.5f}},  {6, {0, 0, 0.6f}},  {7, {0, 0, 0.7f}},
    {8, {0, 0, 0.8f}},  {9, {0, 0, 0.9f}},  {10, {0.1f, 0, 1}}, {11, {0.2f, 0, 1}},
    {12, {0.3f, 0, 1}}, {13, {0.4f, 0, 1}}, {14, {0.5f, 0, 1}}, {15, {0.6f, 0, 1}},
    {16, {0.7f, 0, 1}}, {17, {0.8f, 0, 1}}, {18, {0.9f, 0, 1}}, {19, {1, 0, 1}},
    {20, {0, 0, 0}},    {21, {0, 0, 0.1f}}, {39, {1, 0, 1}},    {40, {0, 0, 0}},
    {41, {0, 0, 0.1f}},  // a point that never escaped is not black
};

class TwentyColor : public testing::TestWithParam<ColorCase> {};

TEST_P(TwentyColor, ColorOfCount) {
  EXPECT_EQ(colorBits(twentyColor::colorD(GetParam().count)), colorBits(GetParam().color));
}

INSTANTIATE_TEST_SUITE_P(Palette, TwentyColor, testing::ValuesIn(twentyColorCases), caseName);

TEST(Palette, TwentyColorTenthsAreTheNearestSingles) {
  const std::uint32_t tenths[] = {0x3DCCCCCD, 0x3E4CCCCD, 0x3E99999A, 0x3ECCCCCD, 0x3F000000,
                                  0x3F19999A, 0x3F333333, 0x3F4CCCCD, 0x3F666666};
  // Each entry of the table is checked twice: as blue for count k and as red for count 9 + k, so
  // count 1's blue and count 10's red must be the same float.
  for (std::int32_t k = 1; k <= 9; ++k) {
    EXPECT_EQ(bits(twentyColor::colorD(k).b), tenths[k - 1]) << k;
    EXPECT_EQ(bits(twentyColor::colorD(9 + k).r), tenths[k - 1]) << 9 + k;
  }
}

TEST(Palette, OnlyZeroAndOneInSixColors) {
  for (std::int32_t count = 0; count <= 41; ++count) {
    const Color3 color = sixColor::colorD(count);
    for (const float component : {color.r, color.g, color.b}) {
      // Comparing bits rejects -0, whose pattern is 0x80000000, even though -0 == 0.
      EXPECT_TRUE(bits(component) == 0u || bits(component) == 0x3F800000u) << count;
    }
  }
}

}  // namespace
