/*
 * Checks the single-precision complex helpers by comparing exact bit patterns against fixed
 * reference values: products, a square plus a constant, the magnitude in its plain and scaled
 * forms, the base-2 exponent and power-of-two scaling. Inputs pass through opaque() so the
 * arithmetic runs when the test runs. Each table-driven suite prints only a case's name, through
 * PrintTo and caseName. A seeded random sweep then requires magnitude and scaledMagnitude to agree
 * bit for bit, or to both give NaN.
 */
#include "common/complex.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"

namespace {

// Read through volatile so that the compiler cannot fold the arithmetic at build time: the
// products must be computed by the code as the build compiled it.
Complex opaque(Complex value) {
  volatile float re = value.re;
  volatile float im = value.im;
  return {re, im};
}

struct ProductCase {
  const char* name;
  Complex a, b;
  // Expected bit patterns of the product's real and imaginary parts, compared exactly: a reordered
  // or fused operation changes a bit and fails the case.
  std::uint32_t re, im;
};

// Prints the name alone, so a failure shows the case's name instead of the struct's bytes.
void PrintTo(const ProductCase& c, std::ostream* out) { *out << c.name; }

const ProductCase productCases[] = {
    {"ThreeFourSquared", {3.0f, 4.0f}, {3.0f, 4.0f}, 0xC0E00000, 0x41C00000},  // -7 + 24i
    {"PointOneSquared", {0.1f, 0.1f}, {0.1f, 0.1f}, 0x00000000, 0x3CA3D70B},
    // Each product rounded before the difference; a fused multiply-subtract gives 0x3A000400.
    {"RoundedBeforeSubtract",
     {fromBits(0x3F800800), 1.0f},
     {fromBits(0x3F800800), 1.0f},
     0x3A000000,
     0x40000800},
    {"ConstantSquared", {0.51f, -0.2f}, {0.51f, -0.2f}, 0x3E6161E3, 0xBE50E560},
};

class Product : public testing::TestWithParam<ProductCase> {};

TEST_P(Product, RoundsEachOperationToSingle) {
  const ProductCase& c = GetParam();
  // Both operands go through opaque, so neither the product nor its operands can be folded at
  // build time.
  const Complex product = opaque(c.a) * opaque(c.b);
  EXPECT_EQ(bits(product.re), c.re);
  EXPECT_EQ(bits(product.im), c.im);
}

INSTANTIATE_TEST_SUITE_P(Complex, Product, testing::ValuesIn(productCases), caseName);

TEST(Complex, SquarePlusConstant) {
  const Complex c = opaque({0.51f, -0.2f});
  // The product here has the bits of the ConstantSquared case, so this result checks the rounding
  // of the sum that follows.
  const Complex z = c * c + c;
  EXPECT_EQ(bits(z.re), 0x3F3AE7D5u);
  EXPECT_EQ(bits(z.im), 0xBECED916u);
}

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct MagnitudeCase {
  const char* name;
  Complex z;
  // The same bits are required of magnitude and scaledMagnitude.
  std::uint32_t expected;
};

void PrintTo(const MagnitudeCase& c, std::ostream* out) { *out << c.name; }

const MagnitudeCase magnitudeCases[] = {
    {"ThreeFour", {3.0f, 4.0f}, 0x40A00000},
    {"MinusThreeFour", {-3.0f, 4.0f}, 0x40A00000},
    {"Halves", {0.5f, 0.5f}, 0x3F3504F3},
    {"ThreeThree", {3.0f, 3.0f}, 0x4087C3B6},
    {"Zero", {0.0f, 0.0f}, 0x00000000},
    {"NegativeZeros", {-0.0f, -0.0f}, 0x00000000},
    {"LargeReal", {1e20f, 0.0f}, 0x60AD78EC},
    {"LargeBoth", {1e20f, 1e20f}, 0x60F553B3},
    {"LargestBoth", {fromBits(0x7F7FFFFF), fromBits(0x7F7FFFFF)}, 0x7F800000},
    {"TinyBoth", {fromBits(0x0DA24260), fromBits(0x0DA24260)}, 0x0DE57822},
    {"SmallestSubnormalBoth", {fromBits(0x00000001), fromBits(0x00000001)}, 0x00000001},
    {"SubnormalThreeFour", {fromBits(0x00000003), fromBits(0x00000004)}, 0x00000005},
    // A zero part keeps the scale at 2^0, so the tiny square rounds to zero.
    {"SmallestSubnormalAndZero", {fromBits(0x00000001), 0.0f}, 0x00000000},
    {"TinyAndZero", {1e-30f, 0.0f}, 0x00000000},
    {"InfinityAndZero", {inf, 0.0f}, 0x7F800000},
    {"MinusInfinityAndOne", {-inf, 1.0f}, 0x7F800000},
};

class Magnitude : public testing::TestWithParam<MagnitudeCase> {};

TEST_P(Magnitude, MatchesReferenceBits) {
  const MagnitudeCase& c = GetParam();
  EXPECT_EQ(bits(magnitude(opaque(c.z))), c.expected);
  // Over these cases the two routes must agree: overflow to infinity, subnormal inputs, and a zero
  // part beside a tiny one.
  EXPECT_EQ(bits(scaledMagnitude(opaque(c.z))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Complex, Magnitude, testing::ValuesIn(magnitudeCases), caseName);

TEST(Complex, MagnitudeOfNanPartIsNan) {
  // The list includes infinity paired with NaN, where the result must still be NaN.
  for (const Complex z :
       {Complex{nan, 0.0f}, Complex{0.0f, nan}, Complex{inf, nan}, Complex{nan, inf}}) {
    EXPECT_TRUE(std::isnan(magnitude(z))) << z.re << " " << z.im;
  }
}

// The plain formula is taken only where it gives the bits of the scaled one. Random bit patterns
// reach every exponent; parts near 2^-63, 2^-45 and 2^64 put the squares and their sum at the
// edges of the plain formula's range (2^-126, 2^-90, FLT_MAX), alone or beside a zero.
TEST(Complex, MagnitudeFastPathAgreesWithScaledModulus) {
  // A fixed seed makes every run draw the same inputs, so a failing pattern recurs when the test
  // is run again.
  std::mt19937 random(20261214);
  std::uniform_int_distribution<std::uint32_t> anyBits;
  std::uniform_int_distribution<std::uint32_t> offset(0, 8);
  std::uniform_int_distribution<std::uint32_t> significand(0, 0x7FFFFF);
  const std::uint32_t centres[] = {127 - 63, 127 - 45, 127 + 64};  // biased exponents
  const auto edge = [&] {
    // The offset runs from 0 to 8, so each centre gives nine biased exponents; for example 127 -
    // 63 = 64 yields 60 through 68.
    const std::uint32_t exponent = centres[random() % 3] - 4 + offset(random);
    // A random significand and a random sign fill in the rest of the single.
    return fromBits((exponent << 23) | significand(random) | (random() % 2 ? 0x80000000u : 0u));
  };
  for (int i = 0; i < 3'000'000; ++i) {
    // Odd iterations use arbitrary bits, which include NaN, infinity and subnormals. Even ones use
    // edge values, and when i % 4 is 0 the second part is zero.
    const Complex z = i % 2 ? Complex{fromBits(anyBits(random)), fromBits(anyBits(random))}
                            : Complex{edge(), i % 4 ? edge() : 0.0f};
    const float fast = magnitude(z);
    const float scaled = scaledMagnitude(z);
    // Bits are compared only when the result is not NaN; for a NaN result, fast only has to be NaN
    // as well.
    if (std::isnan(scaled)) {
      ASSERT_TRUE(std::isnan(fast));
    } else {
      ASSERT_EQ(bits(fast), bits(scaled)) << std::hexfloat << z.re << " " << z.im;
    }
  }
}

struct ExponentCase {
  const char* name;
  float value;
  // The cases follow value = m * 2^expected with 0.5 <= |m| < 1: -3 = -0.75 * 2^2 gives 2. Zero
  // gives 0, and infinity and NaN give 129.
  std::int32_t expected;
};

void PrintTo(const ExponentCase& c, std::ostream* out) { *out << c.name; }

const ExponentCase exponentCases[] = {
    {"One", 1.0f, 1},
    {"Half", 0.5f, 0},
    {"ThreeQuarters", 0.75f, 0},
    {"MinusThree", -3.0f, 2},
    {"Zero", 0.0f, 0},
    {"NegativeZero", -0.0f, 0},
    {"SmallestSubnormal", fromBits(0x00000001), -148},
    {"TwoToMinus127", fromBits(0x00400000), -126},
    {"TwoToMinus126", fromBits(0x00800000), -125},
    {"Largest", fromBits(0x7F7FFFFF), 128},
    {"Infinity", inf, 129},
    {"MinusInfinity", -inf, 129},
    {"NaN", nan, 129},
};

class Base2Exponent : public testing::TestWithParam<ExponentCase> {};

TEST_P(Base2Exponent, MatchesReference) {
  EXPECT_EQ(base2Exponent(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Complex, Base2Exponent, testing::ValuesIn(exponentCases), caseName);

struct ScaleCase {
  const char* name;
  float value;
  std::int32_t k;
  std::uint32_t expected;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

// The cases cover overflow to infinity, underflow to zero that keeps the sign, an unchanged NaN, a
// zero shift, and a tie rounded to even among the subnormals.
const ScaleCase scaleCases[] = {
    {"ClampedStillOverflows", 1.0f, 400, 0x7F800000},
    {"LargestToZero", fromBits(0x7F7FFFFF), -400, 0x00000000},
    {"MinusOneToMinusZero", -1.0f, -200, 0x80000000},
    {"MinusZeroKept", -0.0f, 5, 0x80000000},
    {"NaNKept", nan, -5, bits(nan)},
    {"ZeroShiftKeepsValue", 3.0f, 0, 0x40400000},
    // 1.5 * 2^-149 is halfway between two subnormals: ties to even gives 2 * 2^-149.
    {"SubnormalTieToEven", 1.5f, -149, 0x00000002},
};

class ScaleByPowerOfTwo : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleByPowerOfTwo, MatchesReference) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(bits(scaleByPowerOfTwo(c.value, c.k)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Complex, ScaleByPowerOfTwo, testing::ValuesIn(scaleCases), caseName);

}  // namespace
