// readSingle gives the same bits whatever rounding mode its caller has set, and leaves that mode
// as it found it.

#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <tuple>

#include "tests/number/number_test_support.hpp"
#include "tests/support/case_name.hpp"
#include "vemra5/read_single.hpp"

namespace {

struct HardLine {
  const char* name;
  std::u32string_view text;
  std::uint32_t nearest;  // the bits under round to nearest, ties to even
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const HardLine& line, std::ostream* out) { *out << line.name; }

// The first four are a quotient or product of two exact singles that a conversion may compute in
// the processor's arithmetic (51 / 100, 2 / 10, 1 / 1000, 1234567 * 10^10): each lies between two
// singles, so a directed mode would move it. The others are the edges of the exact rounding.
const HardLine hardLines[] = {
    {"Plain", U"0.51", 0x3F028F5C},
    {"Negative", U"-0.2", 0xBE4CCCCD},
    {"Thousandth", U"1e-3", 0x3A83126F},
    {"ProductOfExactSingles", U"1234567e10", 0x5A2F7149},
    {"HalfwayTo16777216IsEven", U"16777217", 0x4B800000},
    {"HalfwayTo16777220IsEven", U"16777219", 0x4B800002},
    {"HalfwayAboveOneIsEven", U"1.000000059604644775390625", 0x3F800000},
    {"JustAboveHalfwayAboveOne", U"1.000000059604644775390625000000001", 0x3F800001},
    {"SmallestSubnormal", U"1e-45", 0x00000001},
    {"BelowHalfSmallestSubnormal", U"7e-46", 0x00000000},
    {"NegativeUnderflow", U"-1e-50", 0x80000000},
    {"HalfwayToSmallestNormal",
     U"1."
     U"17549428075736429172788299103576651332285899275899042768296311842500306496517303855853242566"
     U"80905818939208984375e-38",
     0x00800000},
    {"LargestFinite", U"3.4028235e38", 0x7F7FFFFF},
    {"HalfwayToOverflowIsInfinity", U"340282356779733661637539395458142568448", 0x7F800000},
    {"Overflow", U"1e39", 0x7F800000},
    {"NegativeOverflow", U"-1e39", 0xFF800000},
    {"HexadecimalHalfwayIsEven", U"0x1000001", 0x4B800000},
    {"HexadecimalHalfwayToOverflow", U"0xFFFFFF80000000000000000000000000", 0x7F800000},
    {"OctalHalfwayRoundsUpToEven", U"0o100000003", 0x4B800002},
    {"Infinity", U"-Infinity", 0xFF800000},
};

struct RoundingMode {
  const char* name;
  int mode;
};

const RoundingMode roundingModes[] = {
    {"ToNearest", FE_TONEAREST},
    {"Upward", FE_UPWARD},
    {"Downward", FE_DOWNWARD},
    {"TowardZero", FE_TOWARDZERO},
};

void PrintTo(const RoundingMode& mode, std::ostream* out) { *out << mode.name; }

using Case = std::tuple<HardLine, RoundingMode>;

class UnderRoundingMode : public testing::TestWithParam<Case> {};

// readSingle lives in its own library, so its work happens between the two fesetround calls here.
TEST_P(UnderRoundingMode, GivesTheNearestBitsAndKeepsTheMode) {
  const auto& [line, mode] = GetParam();
  ASSERT_EQ(std::fesetround(mode.mode), 0) << mode.name;
  const std::optional<float> result = readSingle(line.text);
  const int modeAfter = std::fegetround();
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(bitsText(result), bitsText(line.nearest));
  EXPECT_EQ(modeAfter, mode.mode);
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, UnderRoundingMode,
                         testing::Combine(testing::ValuesIn(hardLines),
                                          testing::ValuesIn(roundingModes)),
                         caseName);

// A rejected line leaves by another path through readSingle: the mode is kept there too.
TEST(ReadSingleRounding, RejectedLineKeepsTheMode) {
  ASSERT_EQ(std::fesetround(FE_DOWNWARD), 0);
  const std::optional<float> result = readSingle(U"0.51x");
  const int modeAfter = std::fegetround();
  std::fesetround(FE_TONEAREST);
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(modeAfter, FE_DOWNWARD);
}

}  // namespace
