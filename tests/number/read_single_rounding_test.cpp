// readSingle gives the same bits whatever rounding mode its caller has set, and leaves that mode
// as it found it.

#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <tuple>

#include "tests/number/accepted_lines.hpp"
#include "tests/number/number_test_support.hpp"
#include "tests/support/case_name.hpp"
#include "vemra5/read_single.hpp"

namespace {

using numberCases::AcceptedLine;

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

using Case = std::tuple<AcceptedLine, RoundingMode>;

class UnderRoundingMode : public testing::TestWithParam<Case> {};

// Every accepted line under every mode. Some are a quotient or product of two exact singles that a
// conversion may compute in the processor's arithmetic (0.51, -0.2, 1e-3, 1234567e10): each lies
// between two singles, so a directed mode would move it. Others are the edges of the exact
// rounding. readSingle lives in its own library, so its work happens between the two fesetround
// calls here.
TEST_P(UnderRoundingMode, GivesTheNearestBitsAndKeepsTheMode) {
  const auto& [line, mode] = GetParam();
  ASSERT_EQ(std::fesetround(mode.mode), 0) << mode.name;
  const std::optional<float> result = readSingle(line.text);
  const int modeAfter = std::fegetround();
  std::fesetround(FE_TONEAREST);
  numberCases::expectValueOf(line, result);
  EXPECT_EQ(modeAfter, mode.mode);
}

INSTANTIATE_TEST_SUITE_P(ReadSingle, UnderRoundingMode,
                         testing::Combine(testing::ValuesIn(numberCases::acceptedLines),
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
