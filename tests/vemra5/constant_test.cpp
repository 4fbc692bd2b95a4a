// The constant of the two typed lines: converted on first use, real line first, then kept.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/vemra5/vemra5_output.hpp"
#include "vemra5/vemra5.hpp"

namespace {

using vemra5Output::notANumber;

struct ConstantCase {
  const char* name;
  std::u32string realPartLine, imagePartLine;
  std::uint32_t re, im;
};

void PrintTo(const ConstantCase& c, std::ostream* out) { *out << c.name; }

const ConstantCase constantCases[] = {
    {"TypedDefault", U"0.51", U"-0.2", 0x3F028F5C, 0xBE4CCCCD},
    {"RealLineIsTheRealPart", U"1", U"2", 0x3F800000, 0x40000000},
    // A CR left by CR CR LF or before the end of the input is white space.
    {"KeptCarriageReturns", U"0.51\r", U"-0.2\r", 0x3F028F5C, 0xBE4CCCCD},
    {"UnicodeWhiteSpace", U"\u00A00.51\u3000", U"\t-0.2 ", 0x3F028F5C, 0xBE4CCCCD},
    {"NegativeZeroKept", U"-0", U"0", 0x80000000, 0x00000000},
    {"SizesNotClamped", U"1e39", U"1e-45", 0x7F800000, 0x00000001},
};

class Constant : public testing::TestWithParam<ConstantCase> {};

TEST_P(Constant, PartsFromTheLines) {
  const ConstantCase& c = GetParam();
  vemra5::LazyConstant constant{{c.realPartLine, c.imagePartLine}, std::nullopt};
  const Complex value = vemra5::constantOf(constant);
  EXPECT_EQ(bits(value.re), c.re);
  EXPECT_EQ(bits(value.im), c.im);
}

INSTANTIATE_TEST_SUITE_P(Constant, Constant, testing::ValuesIn(constantCases), caseName);

TEST(Constant, NaNAndInfinityAreNoFailure) {
  vemra5::LazyConstant constant{{U"NaN", U"-Infinity"}, std::nullopt};
  const Complex value = vemra5::constantOf(constant);
  EXPECT_TRUE(std::isnan(value.re));
  EXPECT_EQ(bits(value.im), 0xFF800000u);
}

struct FailureCase {
  const char* name;
  std::u32string realPartLine, imagePartLine;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

const FailureCase failureCases[] = {
    {"RealLine", U"hello", U"-0.2"},
    {"ImageLine", U"0.51", U"hello"},
    {"BothLines", U"hello", U"world"},
    {"EmptyImageLine", U"0.51", U""},
    {"UndecodedByteOfTheCLocale", U"0.51\xDFE9", U"-0.2"},
};

class ConstantFailure : public testing::TestWithParam<FailureCase> {};

// One message for either line, naming neither the line nor the text.
TEST_P(ConstantFailure, NotANumber) {
  vemra5::LazyConstant constant{{GetParam().realPartLine, GetParam().imagePartLine}, std::nullopt};
  try {
    vemra5::constantOf(constant);
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), notANumber);
  }
  EXPECT_FALSE(constant.value.has_value());
}

INSTANTIATE_TEST_SUITE_P(Constant, ConstantFailure, testing::ValuesIn(failureCases), caseName);

// Once converted, the value is returned without reading the lines again: lines changed
// afterwards, even to text that is not a number, change nothing.
TEST(Constant, ConvertedOnceThenKept) {
  vemra5::LazyConstant constant{{U"0.51", U"-0.2"}, std::nullopt};
  const Complex first = vemra5::constantOf(constant);
  constant.lines = {U"hello", U"world"};
  const Complex second = vemra5::constantOf(constant);
  EXPECT_EQ(bits(second.re), bits(first.re));
  EXPECT_EQ(bits(second.im), bits(first.im));
}

}  // namespace
