#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/number/number_test_support.hpp"
#include "tests/support/case_name.hpp"
#include "vemra5/read_single.hpp"

namespace {

struct AcceptedLine {
  const char* name;
  std::u32string_view text;
  std::uint32_t expected;  // bits; for a NaN only its being a NaN is checked
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const AcceptedLine& line, std::ostream* out) { *out << line.name; }

constexpr std::uint32_t nan = 0x7FC00000;
constexpr std::uint32_t plusInfinity = 0x7F800000;
constexpr std::uint32_t minusInfinity = 0xFF800000;

const AcceptedLine acceptedLines[] = {
    {"Plain", U"0.51", 0x3F028F5C},
    {"Negative", U"-0.2", 0xBE4CCCCD},
    {"BlanksAndTabsAround", U" \t 0.51\t  ", 0x3F028F5C},
    {"CarriageReturnAtEnd", U"0.51\r", 0x3F028F5C},
    {"BlankAfterMinus", U"- 0.5", 0xBF000000},
    {"Parenthesised", U"(0.5)", 0x3F000000},
    {"DoublyParenthesised", U"((0.5))", 0x3F000000},
    {"MinusInsideParentheses", U"(-0.5)", 0xBF000000},
    {"BlanksBetweenEveryToken", U"( - 0.5 )", 0xBF000000},
    {"BlanksBetweenParentheses", U" ( ( 1 ) ) ", 0x3F800000},
    {"ExponentLower", U"1e-3", 0x3A83126F},
    {"ExponentUpper", U"1E-3", 0x3A83126F},
    {"ExponentPlus", U"2.5e+2", 0x437A0000},
    {"LeadingZeros", U"007", 0x40E00000},
    {"LeadingZerosBeforePoint", U"00.5", 0x3F000000},
    {"ZeroWithExponent", U"0e5", 0x00000000},
    {"ExponentWithLeadingZeros", U"1e000000000000000000000000000001", 0x41200000},
    {"Hexadecimal", U"0x1F", 0x41F80000},
    {"HexadecimalUpperPrefixMixedDigits", U"0X1f", 0x41F80000},
    {"HexadecimalEIsADigit", U"0x1e5", 0x43F28000},
    {"NegativeHexadecimal", U"-0x10", 0xC1800000},
    {"Octal", U"0o17", 0x41700000},
    {"OctalUpperPrefix", U"0O17", 0x41700000},
    {"NegativeOctalZero", U"-0o0", 0x80000000},
    {"MinusZero", U"-0", 0x80000000},
    {"OneTenth", U"0.1", 0x3DCCCCCD},
    {"HalfwayTo16777216IsEven", U"16777217", 0x4B800000},
    {"HalfwayTo16777220IsEven", U"16777219", 0x4B800002},
    {"HalfwayAboveOneIsEven", U"1.000000059604644775390625", 0x3F800000},
    // Through double precision this becomes 1.0: the exact value is just above halfway.
    {"JustAboveHalfwayAboveOne", U"1.000000059604644775390625000000001", 0x3F800001},
    {"LargestFinite", U"3.4028235e38", 0x7F7FFFFF},
    {"JustBelowHalfwayToOverflow", U"340282356779733661637539395458142568447", 0x7F7FFFFF},
    {"HalfwayToOverflowIsInfinity", U"340282356779733661637539395458142568448", plusInfinity},
    {"AboveLargestFinite", U"3.4028236e38", plusInfinity},
    {"Overflow", U"1e39", plusInfinity},
    {"NegativeOverflow", U"-1e39", minusInfinity},
    {"SmallestSubnormal", U"1e-45", 0x00000001},
    {"BelowHalfSmallestSubnormal", U"7e-46", 0x00000000},
    // Exactly 2^-150, halfway between 0 and 2^-149: the even neighbour is 0.
    {"HalfSmallestSubnormalIsZero",
     U"7."
     U"00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181"
     U"060791015625e-46",
     0x00000000},
    {"JustAboveHalfSmallestSubnormal",
     U"7."
     U"00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181"
     U"060791015626e-46",
     0x00000001},
    // Exactly 3 * 2^-150: halfway between two subnormals, the even one is 2 * 2^-149.
    {"HalfwayBetweenSubnormalsIsEven",
     U"2."
     U"10194769648722560638559437493487419692039291281477365763560242583468662402879090222995728254"
     U"3182373046875e-45",
     0x00000002},
    // Halfway between the largest subnormal and the smallest normal: the normal one is even.
    {"HalfwayToSmallestNormal",
     U"1."
     U"17549428075736429172788299103576651332285899275899042768296311842500306496517303855853242566"
     U"80905818939208984375e-38",
     0x00800000},
    {"JustBelowHalfwayToSmallestNormal",
     U"1."
     U"17549428075736429172788299103576651332285899275899042768296311842500306496517303855853242566"
     U"80905818939208984374e-38",
     0x007FFFFF},
    {"Underflow", U"1e-50", 0x00000000},
    {"NegativeUnderflow", U"-1e-50", 0x80000000},
    {"HugeExponent", U"1e400000000000", plusInfinity},
    {"ZeroWithHugeExponent", U"0.0e400000000000", 0x00000000},
    {"HugeNegativeExponent", U"1e-400000000000", 0x00000000},
    {"NegativeZeroWithHugeExponent", U"-0.0e400000000000", 0x80000000},
    {"ExponentBeyond64Bits", U"1e99999999999999999999999999", plusInfinity},
    {"HexadecimalHalfwayIsEven", U"0x1000001", 0x4B800000},
    {"HexadecimalHalfwayRoundsUpToEven", U"0x1000003", 0x4B800002},
    {"HexadecimalExactAbove24Bits", U"0x1000002", 0x4B800001},
    // 0x1000001 * 2^84 + 1: the last bit makes it just above halfway.
    {"HexadecimalStickyBitRoundsUp", U"0x1000001000000000000000000001", 0x75800001},
    {"HexadecimalLargestFinite", U"0xFFFFFF00000000000000000000000000", 0x7F7FFFFF},
    {"HexadecimalHalfwayToOverflow", U"0xFFFFFF80000000000000000000000000", plusInfinity},
    {"HexadecimalJustBelowHalfwayToOverflow", U"0xFFFFFF7FFFFFFFFFFFFFFFFFFFFFFFFF", 0x7F7FFFFF},
    {"HexadecimalTwoTo128", U"0x100000000000000000000000000000000", plusInfinity},
    {"HexadecimalCarryIntoOverflow", U"0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", plusInfinity},
    {"OctalHalfwayIsEven", U"0o100000001", 0x4B800000},
    {"OctalHalfwayRoundsUpToEven", U"0o100000003", 0x4B800002},
    {"Octal24Bits", U"0o77777777", 0x4B7FFFFF},
    {"OctalCarryIntoNextPower", U"0o777777777", 0x4D000000},
    {"OctalStickyBitRoundsUp", U"0o1000000010000000000000000000000000000001", 0x7A000001},
    {"OctalLargestFinite", U"0o3777777740000000000000000000000000000000000", 0x7F7FFFFF},
    {"OctalHalfwayToOverflow", U"0o3777777760000000000000000000000000000000000", plusInfinity},
    {"NaN", U"NaN", nan},
    {"NegativeNaN", U"-NaN", nan},
    {"ParenthesisedNaN", U"(NaN)", nan},
    {"Infinity", U"Infinity", plusInfinity},
    {"ParenthesisedInfinity", U"(Infinity)", plusInfinity},
    {"NegativeInfinity", U"-Infinity", minusInfinity},
    {"NegativeInfinityWithBlank", U"- Infinity", minusInfinity},
};

class Accepted : public testing::TestWithParam<AcceptedLine> {};

TEST_P(Accepted, GivesItsValue) {
  const std::optional<float> result = readSingle(GetParam().text);
  ASSERT_TRUE(result.has_value());
  if (std::isnan(fromBits(GetParam().expected))) {
    EXPECT_TRUE(std::isnan(*result)) << bitsText(result);
  } else {
    EXPECT_EQ(bitsText(result), bitsText(GetParam().expected));
  }
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, Accepted, testing::ValuesIn(acceptedLines), caseName);

TEST(ReadSingle, MinusFlipsTheSignBitOfNaN) {
  const std::optional<float> plain = readSingle(U"NaN");
  const std::optional<float> negated = readSingle(U"-NaN");
  ASSERT_TRUE(plain && negated);
  EXPECT_EQ(bits(*negated), bits(*plain) ^ 0x80000000u);
}

struct RejectedLine {
  const char* name;
  std::u32string_view text;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RejectedLine& line, std::ostream* out) { *out << line.name; }

const RejectedLine rejectedLines[] = {
    {"Empty", U""},
    {"Blanks", U"   "},
    {"LeadingPoint", U".5"},
    {"MinusLeadingPoint", U"-.5"},
    {"TrailingPoint", U"5."},
    {"PointBeforeExponent", U"1.e5"},
    {"ExponentWithoutDigits", U"1e"},
    {"ExponentSignWithoutDigits", U"1e+"},
    {"ExponentMinusWithoutDigits", U"1E-"},
    {"Comma", U"1,5"},
    {"TwoNumbers", U"1 2"},
    {"LetterAfterExponent", U"1e5x"},
    {"FloatSuffix", U"1.5f"},
    {"FractionalExponent", U"1e5.5"},
    {"PlusSign", U"+1"},
    {"DoubleMinus", U"--1"},
    {"MinusBlankMinus", U"- -1"},
    {"MinusBeforeParenthesis", U"-(1)"},
    {"MinusBlankParenthesis", U"- (1)"},
    {"MinusAlone", U"-"},
    {"EmptyParentheses", U"()"},
    {"UnclosedParenthesis", U"(1"},
    {"UnopenedParenthesis", U"1)"},
    {"OneCloseTooMany", U"(1))"},
    {"OneCloseTooFew", U"((1)"},
    {"HexadecimalPrefixAlone", U"0x"},
    {"HexadecimalFraction", U"0x1.8"},
    {"HexadecimalWithExponentSign", U"0x1e+5"},
    {"HexadecimalBadDigit", U"0xg"},
    {"OctalPrefixAlone", U"0o"},
    {"OctalBadDigit", U"0o8"},
    {"OctalDigitsThenDecimal", U"0o78"},
    {"Binary", U"0b101"},
    {"DigitSeparator", U"1_000"},
    {"LowerNan", U"nan"},
    {"ShortInf", U"inf"},
    {"UpperInfinity", U"INFINITY"},
    {"NaNWithDigit", U"NaN1"},
    {"NaNWithUnderscore", U"NaN_"},
    {"InfinityWithApostrophe", U"Infinity'"},
    {"InfinityThenLetter", U"-Infinityx"},
    {"ArabicIndicDigit", U"\u0661"},
    {"ArabicIndicFraction", U"0.\u0665"},
    {"FullWidthDigit", U"\uFF11"},
    {"NulAfterNumber", std::u32string_view(U"1\0", 2)},
    {"NulBeforeNumber", std::u32string_view(U"\0"
                                            U"1",
                                            2)},
};

class Rejected : public testing::TestWithParam<RejectedLine> {};

TEST_P(Rejected, IsNotANumber) { EXPECT_EQ(bitsText(readSingle(GetParam().text)), "not a number"); }

INSTANTIATE_TEST_SUITE_P(ReadSingle, Rejected, testing::ValuesIn(rejectedLines), caseName);

std::string codePointName(const testing::TestParamInfo<char32_t>& info) {
  char name[16];
  std::snprintf(name, sizeof name, "U%04X", static_cast<unsigned>(info.param));
  return name;
}

// Every listed white space, alone around the number and between the tokens.
const char32_t whiteSpace[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0xA0,   0x1680,
                               0x180E, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                               0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F, 0x3000};

class WhiteSpace : public testing::TestWithParam<char32_t> {};

TEST_P(WhiteSpace, IsAcceptedAroundAndBetweenTokens) {
  const std::u32string s(1, GetParam());
  EXPECT_EQ(bitsText(readSingle(s + U"0.51" + s)), "0x3F028F5C");
  EXPECT_EQ(bitsText(readSingle(s + U"(" + s + U"-" + s + U"0.5" + s + U")" + s)), "0xBF000000");
}

TEST_P(WhiteSpace, IsNeverInsideAToken) {
  const std::u32string s(1, GetParam());
  EXPECT_EQ(bitsText(readSingle(U"0." + s + U"51")), "not a number");
  EXPECT_EQ(bitsText(readSingle(U"Na" + s + U"N")), "not a number");
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, WhiteSpace, testing::ValuesIn(whiteSpace), codePointName);

// Neighbours of the listed ones and other Unicode spaces that are not in the list.
const char32_t notWhiteSpace[] = {0x08, 0x0E, 0x1C, 0x85, 0x180F, 0x200B, 0x2028, 0x2029, 0xFEFF};

class NotWhiteSpace : public testing::TestWithParam<char32_t> {};

TEST_P(NotWhiteSpace, IsRejected) {
  const std::u32string s(1, GetParam());
  EXPECT_EQ(bitsText(readSingle(s + U"0.51")), "not a number");
  EXPECT_EQ(bitsText(readSingle(U"0.51" + s)), "not a number");
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, NotWhiteSpace, testing::ValuesIn(notWhiteSpace),
                         codePointName);

}  // namespace
