/*
 * Runs readSingle over the shared table of accepted lines and over a table of lines that must give
 * no value. It then tries each listed white-space code point around and between tokens, where it
 * is allowed, and inside a token, where it is not. Unlisted neighbours and other Unicode spaces
 * must make the line fail. One test also checks that a minus before NaN changes only the sign bit.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/number/accepted_lines.hpp"
#include "tests/number/number_test_support.hpp"
#include "tests/support/case_name.hpp"
#include "vemra5/read_single.hpp"

namespace {

using numberCases::AcceptedLine;

class Accepted : public testing::TestWithParam<AcceptedLine> {};

TEST_P(Accepted, GivesItsValue) {
  numberCases::expectValueOf(GetParam(), readSingle(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, Accepted, testing::ValuesIn(numberCases::acceptedLines),
                         caseName);

// The two NaNs are compared bit for bit, so any difference besides the sign bit, such as in the
// payload, fails too.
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

// The NUL cases give an explicit length of 2, since a view taken from the literal alone would end
// at the NUL. The split U"\0" U"1" keeps "\01" from being read as one octal escape.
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

// Test names may hold only letters, digits and underscores, so a code point is named by its hex
// value: 0x2000 becomes "U2000".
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
  // Both the plain form and the fully spaced "( - 0.5 )" form, with every gap holding the same
  // single code point.
  EXPECT_EQ(bitsText(readSingle(s + U"0.51" + s)), "0x3F028F5C");
  EXPECT_EQ(bitsText(readSingle(s + U"(" + s + U"-" + s + U"0.5" + s + U")" + s)), "0xBF000000");
}

TEST_P(WhiteSpace, IsNeverInsideAToken) {
  const std::u32string s(1, GetParam());
  // Inside a decimal after its point and inside the NaN keyword, so a blank can never split a
  // token.
  EXPECT_EQ(bitsText(readSingle(U"0." + s + U"51")), "not a number");
  EXPECT_EQ(bitsText(readSingle(U"Na" + s + U"N")), "not a number");
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, WhiteSpace, testing::ValuesIn(whiteSpace), codePointName);

// Neighbours of the listed ones and other Unicode spaces that are not in the list.
const char32_t notWhiteSpace[] = {0x08, 0x0E, 0x1C, 0x85, 0x180F, 0x200B, 0x2028, 0x2029, 0xFEFF};

class NotWhiteSpace : public testing::TestWithParam<char32_t> {};

TEST_P(NotWhiteSpace, IsRejected) {
  const std::u32string s(1, GetParam());
  // The code point is placed before or after the number, where listed white space is accepted, so
  // a rejection here comes from the code point itself.
  EXPECT_EQ(bitsText(readSingle(s + U"0.51")), "not a number");
  EXPECT_EQ(bitsText(readSingle(U"0.51" + s)), "not a number");
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, NotWhiteSpace, testing::ValuesIn(notWhiteSpace),
                         codePointName);

}  // namespace
