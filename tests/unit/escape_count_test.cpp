#include "common/escape_count.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "common/full_square_axis.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/plot_grid.hpp"
#include "vemra2/vemra2.hpp"
#include "vemra3/vemra3.hpp"

namespace {

// The constant of the reference values: vemra3's, and vemra2's too.
using vemra3::juliaConstant;

// The z of the counts 0 to 6 from the start value 0, with their moduli.
struct Step {
  std::uint32_t re, im, modulus;
};

const Step orbitOfZero[] = {
    {0x00000000, 0x00000000, 0x00000000}, {0x3F028F5C, 0xBE4CCCCD, 0x3F0C3D87},
    {0x3F3AE7D5, 0xBECED916, 0x3F559CC1}, {0x3F613C89, 0xBF4A383F, 0x3F9758F7},
    {0x3F28FE03, 0xBFCB84DB, 0x3FDC5CC3}, {0xBFCA8912, 0xC01325ED, 0x4032A09A},
    {0xC01171DF, 0x40E26F07, 0x40EDD339},
};

TEST(EscapeCount, OrbitOfZeroStepByStep) {
  Complex z = startPoint(0.0f, 0.0f);
  for (const Step& step : orbitOfZero) {
    EXPECT_EQ(bits(z.re), step.re);
    EXPECT_EQ(bits(z.im), step.im);
    EXPECT_EQ(bits(magnitude(z)), step.modulus);
    z = z * z + juliaConstant;
  }
}

TEST(EscapeCount, ConstantBits) {
  for (const Complex c : {vemra2::juliaConstant, vemra3::juliaConstant}) {
    EXPECT_EQ(bits(c.re), 0x3F028F5Cu);
    EXPECT_EQ(bits(c.im), 0xBE4CCCCDu);
  }
  EXPECT_EQ(bits(escapeRadius), 0x40800000u);
}

// The walks of the programs: stopping once the count is greater than 30, greater than 40, at
// least 40.
using CountFunction = std::int32_t (*)(Complex c, Complex z, std::int32_t n);
constexpr CountFunction greaterThan30 = &escapeCount<StopRule::greaterThan, 30>;
constexpr CountFunction greaterThan40 = &escapeCount<StopRule::greaterThan, 40>;
constexpr CountFunction atLeast40 = &escapeCount<StopRule::atLeast, 40>;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct CountCase {
  const char* name;
  Complex c;
  Complex start;
  CountFunction count;
  std::int32_t expected;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

const CountCase countCases[] = {
    {"ZeroUnder30", juliaConstant, {0.0f, 0.0f}, greaterThan30, 6},
    {"ZeroUnder40", juliaConstant, {0.0f, 0.0f}, greaterThan40, 6},
    {"ZeroAtLeast40", juliaConstant, {0.0f, 0.0f}, atLeast40, 6},
    {"FirstPointOfQuadrant", juliaConstant, {0.01f, 0.01f}, greaterThan30, 6},
    {"ModulusExactlyFour", juliaConstant, {4.0f, 0.0f}, greaterThan30, 0},
    {"ThreeThree", juliaConstant, {3.0f, 3.0f}, greaterThan30, 0},
    {"JustBelowFour", juliaConstant, {fromBits(0x407FFFFF), 0.0f}, greaterThan30, 1},
    // Still inside at count 31 (modulus 1.7310599): the stop ends it, not the radius.
    {"StopsAtLimit",
     juliaConstant,
     {fromBits(0x3EB3333C), fromBits(0x3F7AE17A)},
     greaterThan30,
     31},
    {"SamePointUnder40",
     juliaConstant,
     {fromBits(0x3EB3333C), fromBits(0x3F7AE17A)},
     greaterThan40,
     33},
    {"NaNUnder30", juliaConstant, {nan, 0.0f}, greaterThan30, 31},
    {"NaNUnder40", juliaConstant, {nan, 0.0f}, greaterThan40, 41},
    {"NaNAtLeast40", juliaConstant, {nan, 0.0f}, atLeast40, 40},
    {"Infinity", juliaConstant, {inf, 0.0f}, greaterThan30, 0},
    {"ZeroConstantAtLeast40", {0.0f, 0.0f}, {0.5f, 0.5f}, atLeast40, 40},
    {"ZeroConstantUnder40", {0.0f, 0.0f}, {0.5f, 0.5f}, greaterThan40, 41},
    {"ZeroConstantUnder30", {0.0f, 0.0f}, {0.5f, 0.5f}, greaterThan30, 31},
};

class Count : public testing::TestWithParam<CountCase> {};

TEST_P(Count, MatchesReference) {
  const CountCase& c = GetParam();
  EXPECT_EQ(c.count(c.c, c.start, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(EscapeCount, Count, testing::ValuesIn(countCases), caseName);

// Every sum of squares for which escapeCount takes the fast path, tried one by one (about 1.8e9
// singles, a few seconds): comparing the sum with 16 decides as comparing its root with 4 does.
TEST(EscapeCount, SquaredRadiusDecidesAsTheRootDoes) {
  const std::uint32_t first = bits(0x1p-90f);
  const std::uint32_t last = bits(FLT_MAX);
  ASSERT_FALSE(plainModulusIsExact(fromBits(first - 1)));
  ASSERT_TRUE(plainModulusIsExact(fromBits(first)));
  ASSERT_TRUE(plainModulusIsExact(fromBits(last)));
  ASSERT_FALSE(plainModulusIsExact(fromBits(last + 1)));
  EXPECT_EQ(bits(escapeRadiusSquared), 0x41800000u);
  std::uint64_t disagreements = 0;
  std::uint32_t firstDisagreement = 0;
  for (std::uint32_t pattern = first; pattern <= last; ++pattern) {
    const float s = fromBits(pattern);
    if ((std::sqrt(s) >= escapeRadius) != (s >= escapeRadiusSquared)) [[unlikely]] {
      if (disagreements++ == 0) firstDisagreement = pattern;
    }
  }
  EXPECT_EQ(disagreements, 0u) << "first at [0x" << std::hex << firstDisagreement << "]";
}

// The walk that takes the plain square root while it is exact counts as the walk with the scaled
// modulus at every step: over a whole grid, and from random start values and constants, whose
// moduli reach tiny, huge, infinite and NaN values.
TEST(EscapeCount, PlainWalkAgreesWithScaledWalk) {
  const std::vector<float> axis = axisValues(fullSquareAxis());
  for (const float x : axis) {
    for (const float y : axis) {
      const Complex z = startPoint(x, y);
      ASSERT_EQ((escapeCount<StopRule::greaterThan, 40>(juliaConstant, z, 0)),
                (escapeCountScaled<StopRule::greaterThan, 40>(juliaConstant, z, 0)));
    }
  }
  std::mt19937 random(41);
  std::uniform_int_distribution<std::uint32_t> anyBits;
  std::uniform_real_distribution<float> near(-2.0f, 2.0f);
  for (int i = 0; i < 1'000'000; ++i) {
    const Complex c = i % 2 ? Complex{near(random), near(random)}
                            : Complex{fromBits(anyBits(random)), fromBits(anyBits(random))};
    const Complex z = i % 3 ? Complex{near(random), near(random)}
                            : Complex{fromBits(anyBits(random)), fromBits(anyBits(random))};
    ASSERT_EQ((escapeCount<StopRule::atLeast, 40>(c, z, 0)),
              (escapeCountScaled<StopRule::atLeast, 40>(c, z, 0)));
    ASSERT_EQ((escapeCount<StopRule::greaterThan, 30>(c, z, 0)),
              (escapeCountScaled<StopRule::greaterThan, 30>(c, z, 0)));
  }
}

TEST(EscapeCount, EscapedValuesOfReference) {
  // The z of count 6 from 0.01 + 0.01i, and of count 1 from 3.9999998.
  Complex z = startPoint(0.01f, 0.01f);
  for (int n = 0; n < 6; ++n) z = z * z + juliaConstant;
  EXPECT_EQ(bits(z.re), 0xC01279E8u);
  EXPECT_EQ(bits(z.im), 0x40E29077u);
  const Complex start = startPoint(fromBits(0x407FFFFF), 0.0f);
  const Complex next = start * start + juliaConstant;
  EXPECT_EQ(bits(next.re), 0x4184147Au);
  EXPECT_EQ(bits(next.im), 0xBE4CCCCDu);
}

TEST(EscapeCount, StartPointTakesNegativeZeroAsPositive) {
  const Complex z = startPoint(-0.0f, -0.0f);
  EXPECT_EQ(bits(z.re), 0u);
  EXPECT_EQ(bits(z.im), 0u);
  const Complex w = startPoint(-0.002f, 0.5f);
  EXPECT_EQ(bits(w.re), bits(-0.002f));
  EXPECT_EQ(bits(w.im), bits(0.5f));
}

}  // namespace
