#pragma once
// The lines readSingle accepts, each with its value: the syntax test reads them once, the rounding
// test under every rounding mode.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "tests/number/number_test_support.hpp"

namespace numberCases {

struct AcceptedLine {
  const char* name;
  std::u32string_view text;
  std::uint32_t
      expected;  // bits under round to nearest, ties to even; for a NaN only its being one
};

// Names the case in test listings instead of dumping its bytes.
inline void PrintTo(const AcceptedLine& line, std::ostream* out) { *out << line.name; }

inline constexpr std::uint32_t nan = 0x7FC00000;
inline constexpr std::uint32_t plusInfinity = 0x7F800000;
inline constexpr std::uint32_t minusInfinity = 0xFF800000;

inline const AcceptedLine acceptedLines[] = {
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
    // 1234567 * 10^10, a product of two exact singles that a conversion may compute in the
    // processor's arithmetic: it lies between two singles, so a directed rounding mode would move
    // it.
    {"ProductOfExactSingles", U"1234567e10", 0x5A2F7149},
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

// readSingle's result for the line: its bits, or for a NaN any NaN.
inline void expectValueOf(const AcceptedLine& line, std::optional<float> result) {
  ASSERT_TRUE(result.has_value());
  if (std::isnan(fromBits(line.expected))) {
    EXPECT_TRUE(std::isnan(*result)) << bitsText(result);
  } else {
    EXPECT_EQ(bitsText(result), bitsText(line.expected));
  }
}

}  // namespace numberCases
