/*
 * Feeds readSingle lines of about a million characters, each built from a table row as head,
 * repeated character and tail, and checks the result's bits. This covers digits, exponents, zeros
 * and blanks at that length. Two further tests wrap a number in a million parentheses and expect
 * it to be accepted only when the opening and closing ones balance exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/number/number_test_support.hpp"
#include "tests/support/case_name.hpp"
#include "vemra5/read_single.hpp"

namespace {

constexpr std::size_t million = 1'000'000;

// A line of the form head + count copies of `repeated` + tail.
struct LongLine {
  const char* name;
  std::u32string_view head;
  char32_t repeated;
  std::size_t count;
  std::u32string_view tail;
  std::uint32_t expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LongLine& line, std::ostream* out) { *out << line.name; }

// Builds the whole line at once, so with count at a million each case's text holds a million and a
// few code points.
std::u32string text(const LongLine& line) {
  return std::u32string(line.head) + std::u32string(line.count, line.repeated) +
         std::u32string(line.tail);
}

// Worked case: JustAboveHalfwayTo16777216 has the digits 16777217, a million zeros and a 1, and
// the exponent -1000001 moves the point back past the zeros and that 1. That gives
// 16777217.000…0001, a hair above halfway, whose last digit lies a million places in and must
// still decide the rounding.
const LongLine longLines[] = {
    // Digits far beyond any fixed buffer still decide the rounding.
    {"HalfwayAboveOnePlusOneInTheMillionthDigit", U"1.000000059604644775390625", U'0', million,
     U"1", 0x3F800001},
    {"HalfwayAboveOneWithAMillionZeros", U"1.000000059604644775390625", U'0', million, U"",
     0x3F800000},
    {"JustBelowHalfwayAboveOne", U"1.000000059604644775390624", U'9', million, U"", 0x3F800000},
    {"HalfwayTo16777216WithAMillionZeros", U"16777217", U'0', million, U"e-1000000", 0x4B800000},
    {"JustAboveHalfwayTo16777216", U"16777217", U'0', million, U"1e-1000001", 0x4B800001},
    {"MillionZerosAfterThePoint", U"0.", U'0', million, U"1e1000001", 0x3F800000},
    {"MillionNines", U"", U'9', million, U"e-999962", 0x7E967699},
    {"MillionOnes", U"", U'1', million, U"e-999999", 0x3F8E38E4},
    {"MillionZeros", U"", U'0', million, U"", 0x00000000},
    {"MillionDigitExponent", U"1e", U'9', million, U"", 0x7F800000},
    {"MillionDigitNegativeExponent", U"1e-", U'9', million, U"", 0x00000000},
    {"MillionDigitExponentOfZero", U"0e", U'9', million, U"", 0x00000000},
    {"MillionDigitExponentOfLeadingZeros", U"1e", U'0', million, U"1", 0x41200000},
    {"HexadecimalLeadingZeros", U"0x", U'0', million, U"1000001", 0x4B800000},
    {"HexadecimalMillionDigits", U"0x", U'F', million, U"", 0x7F800000},
    {"HexadecimalLeadingZerosThenStickyBit", U"0x", U'0', million, U"1000001000000000000000000001",
     0x75800001},
    {"OctalLeadingZeros", U"0o", U'0', million, U"100000003", 0x4B800002},
    {"OctalMillionDigits", U"0o", U'7', million, U"", 0x7F800000},
    {"MillionBlanks", U"", U' ', million, U"0.51", 0x3F028F5C},
};

class LongLines : public testing::TestWithParam<LongLine> {};

TEST_P(LongLines, ConvertExactly) {
  EXPECT_EQ(bitsText(readSingle(text(GetParam()))), bitsText(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, LongLines, testing::ValuesIn(longLines), caseName);

// Reserves piece.size() * count once, so the million appends never reallocate.
std::u32string repeated(std::u32string_view piece, std::size_t count) {
  std::u32string result;
  result.reserve(piece.size() * count);
  for (std::size_t i = 0; i < count; ++i) result += piece;
  return result;
}

// Nesting is counted, not recursed into: a million levels must not exhaust the stack.
TEST(ReadSingle, MillionParenthesesAreAccepted) {
  // The second form puts a blank between every parenthesis and around the minus.
  EXPECT_EQ(bitsText(readSingle(repeated(U"(", million) + U"-1" + repeated(U")", million))),
            "0xBF800000");
  EXPECT_EQ(bitsText(readSingle(repeated(U"( ", million) + U"- 1" + repeated(U" )", million))),
            "0xBF800000");
}

TEST(ReadSingle, MillionParenthesesMustBalance) {
  const std::u32string open = repeated(U"(", million);
  const std::u32string close = repeated(U")", million);
  // In order: one closing parenthesis too few, one too many, none at all, and nothing between the
  // two runs.
  EXPECT_EQ(bitsText(readSingle(open + U"1" + close.substr(1))), "not a number");
  EXPECT_EQ(bitsText(readSingle(open + U"1" + close + U")")), "not a number");
  EXPECT_EQ(bitsText(readSingle(open)), "not a number");
  EXPECT_EQ(bitsText(readSingle(open + close)), "not a number");
}

}  // namespace
