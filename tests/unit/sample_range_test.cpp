/*
 * Tests sampleRange, a walk that starts at the first value and adds the step (second minus first)
 * again and again. It keeps each value up to a bound half a step beyond the limit, with the
 * direction of the comparison set by the direction of the step. It also tests FullSquareAxis,
 * which walks a rising half, then a falling half, then a single zero. Values are compared by bit
 * pattern, so rounding drift is checked exactly.
 */
#include "common/sample_range.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "common/full_square_axis.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/plot_grid.hpp"

namespace {

// One position on an axis and the bit pattern expected there.
struct IndexCase {
  std::size_t index;
  std::uint32_t expected;
};

void PrintTo(const IndexCase& c, std::ostream* out) { *out << "Index" << c.index; }

const IndexCase quadrantAxisCases[] = {
    {0, 0x3C23D70A},  {1, 0x3CA3D70A},  {2, 0x3CF5C28F},  {9, 0x3DCCCCCB},  {24, 0x3E800002},
    {49, 0x3F00000A}, {74, 0x3F40001F}, {97, 0x3F7AE17A}, {98, 0x3F7D70D7}, {99, 0x3F80001A},
};

class QuadrantAxis : public testing::TestWithParam<IndexCase> {};

TEST_P(QuadrantAxis, ValueByIndex) {
  // A first value of 0.01 and a second of 0.02 give a step of 0.01. The walk stops after 100
  // values.
  const std::vector<float> axis = axisValues(sampleRange(0.01f, 0.02f, 1.0f));
  ASSERT_EQ(axis.size(), 100u);
  EXPECT_EQ(bits(axis[GetParam().index]), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SampleRange, QuadrantAxis, testing::ValuesIn(quadrantAxisCases), caseName);

TEST(SampleRange, QuadrantAxisEndsJustAboveOneAndKeepsIt) {
  const std::vector<float> axis = axisValues(sampleRange(0.01f, 0.02f, 1.0f));
  ASSERT_EQ(axis.size(), 100u);
  // 1.0000031 is the only value above 1; the next candidate, 1.0100031 [0x3F8147C8], is beyond
  // the bound 1.005 [0x3F80A3D7].
  EXPECT_EQ(std::count_if(axis.begin(), axis.end(), [](float v) { return v > 1.0f; }), 1);
  // Advancing begin() 100 times reaches the first rejected candidate. The iterator still holds
  // that candidate and its bound, so both can be read here.
  SampleRangeIterator last = sampleRange(0.01f, 0.02f, 1.0f).begin();
  for (int i = 0; i < 100; ++i) ++last;
  EXPECT_EQ(bits(*last), 0x3F8147C8u);
  EXPECT_EQ(bits(last.bound), 0x3F80A3D7u);
}

// Multiples of the step drift differently: they end at 0.99999994 and differ at 91 of 100 places.
TEST(SampleRange, RecurrenceIsNotMultiplesOfTheStep) {
  const std::vector<float> axis = axisValues(sampleRange(0.01f, 0.02f, 1.0f));
  const float first = 0.01f;
  const float step = 0.02f - first;
  int differing = 0;
  for (std::size_t k = 0; k < axis.size(); ++k) {
    // This product is rounded once and then added once more, so it drifts differently from the
    // walk, which rounds again at every step.
    const float product = static_cast<float>(k) * step;
    differing += bits(first + product) != bits(axis[k]);
  }
  EXPECT_EQ(differing, 91);
  EXPECT_EQ(bits(first + 99.0f * step), 0x3F7FFFFFu);
}

struct RangeCase {
  const char* name;
  float first, second, limit;
  std::vector<float> expected;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

// Worked cases. First: a limit of 2.5 with a step of 1 gives a bound of 3, so the candidate 3 is
// kept and 4 is not. Second: a first value of 2 already exceeds the bound 1.5, so nothing is kept.
// Last: a step of -0.5 gives a bound of -0.25, so 0 is kept and -0.5 is not.
const RangeCase rangeCases[] = {
    {"CandidateEqualToBoundBelongs", 0.0f, 1.0f, 2.5f, {0.0f, 1.0f, 2.0f, 3.0f}},
    {"FirstValueTestedToo", 2.0f, 3.0f, 1.0f, {}},
    {"SecondValueTestedToo", 1.0f, 3.0f, 1.0f, {1.0f}},
    {"Falling", 1.0f, 0.5f, 0.0f, {1.0f, 0.5f, 0.0f}},
};

class Range : public testing::TestWithParam<RangeCase> {};

TEST_P(Range, Values) {
  const RangeCase& c = GetParam();
  const std::vector<float> values = axisValues(sampleRange(c.first, c.second, c.limit));
  ASSERT_EQ(values.size(), c.expected.size());
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(bits(values[i]), bits(c.expected[i]));
}

INSTANTIATE_TEST_SUITE_P(SampleRange, Range, testing::ValuesIn(rangeCases), caseName);

TEST(SampleRange, NegatedArgumentsNegateEveryValue) {
  for (const auto& [a, b, c] : {std::tuple{0.01f, 0.02f, 1.0f},
                                {0.002f, 0.004f, 1.0f},
                                {1.0f, 0.5f, 0.0f},
                                {0.3f, 0.7f, 5.0f}}) {
    // Negating all three arguments negates the step and the bound too, so each walk mirrors the
    // other value by value.
    const std::vector<float> rising = axisValues(sampleRange(a, b, c));
    const std::vector<float> negated = axisValues(sampleRange(-a, -b, -c));
    ASSERT_EQ(rising.size(), negated.size());
    for (std::size_t i = 0; i < rising.size(); ++i) {
      // A zero comes out as +0 either way: x - x is +0 whatever the sign of x.
      if (rising[i] == 0.0f) {
        EXPECT_EQ(negated[i], 0.0f) << i;
      } else {
        // XOR with 0x80000000 flips only the sign bit, so this requires an exact negation with no
        // rounding difference.
        EXPECT_EQ(bits(negated[i]), bits(rising[i]) ^ 0x80000000u) << i;
      }
    }
  }
}

// The join of two halves and a zero, against the same two sampleRange walks, value by value, and a
// zero: a half whose first value fails its test gives nothing, and the walk goes straight on.
struct JoinCase {
  const char* name;
  SampleRange risingHalf, fallingHalf;
  // The number of values the join must give, including its trailing zero.
  std::size_t count;
};

void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

constexpr SampleRange emptyRising = sampleRange(2.0f, 3.0f, 1.0f);         // 2 > the bound 1.5
constexpr SampleRange emptyFalling = sampleRange(-2.0f, -3.0f, -1.0f);     // -2 < the bound -1.5
constexpr SampleRange oneValueRising = sampleRange(1.0f, 3.0f, 1.0f);      // 1; 3 > the bound 2
constexpr SampleRange oneValueFalling = sampleRange(-1.0f, -3.0f, -1.0f);  // -1; -3 < the bound -2
constexpr SampleRange candidateOnBound = sampleRange(0.0f, 1.0f, 2.5f);    // 0, 1, 2, 3 = the bound
constexpr SampleRange fallingToZero = sampleRange(1.0f, 0.5f, 0.0f);       // 1, 0.5, 0
// The full-square axis halves give 500 values each, which is why a join with one empty half totals
// 501.
constexpr SampleRange axisRising = fullSquareAxis().risingHalf;
constexpr SampleRange axisFalling = fullSquareAxis().fallingHalf;

// Each count is the sum of the two halves plus 1 for the zero. OneValueEach gives 1 + 1 + 1 = 3,
// and CandidateOnTheBound gives 4 + 3 + 1 = 8.
const JoinCase joinCases[] = {
    {"BothHalvesEmpty", emptyRising, emptyFalling, 1},
    {"RisingHalfEmpty", emptyRising, axisFalling, 501},
    {"FallingHalfEmpty", axisRising, emptyFalling, 501},
    {"OneValueEach", oneValueRising, oneValueFalling, 3},
    {"OneValueThenEmpty", oneValueRising, emptyFalling, 2},
    {"EmptyThenOneValue", emptyRising, oneValueFalling, 2},
    {"CandidateOnTheBound", candidateOnBound, fallingToZero, 8},
    {"FullSquareAxisHalves", axisRising, axisFalling, 1001},
};

class Join : public testing::TestWithParam<JoinCase> {};

TEST_P(Join, IsTheTwoWalksAndAZero) {
  const JoinCase& c = GetParam();
  std::vector<float> expected = axisValues(c.risingHalf);
  const std::vector<float> falling = axisValues(c.fallingHalf);
  expected.insert(expected.end(), falling.begin(), falling.end());
  expected.push_back(0.0f);
  ASSERT_EQ(expected.size(), c.count);  // the fixture itself: how many values each half gives

  // The join is built directly from the two halves, independently of the expected list assembled
  // above.
  const std::vector<float> joined = axisValues(FullSquareAxis{c.risingHalf, c.fallingHalf});
  ASSERT_EQ(joined.size(), expected.size());
  for (std::size_t i = 0; i < joined.size(); ++i)
    EXPECT_EQ(bits(joined[i]), bits(expected[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(FullSquareAxis, Join, testing::ValuesIn(joinCases), caseName);

// Indices 0 to 499 hold the rising half, and 500 to 999 hold its negations in the same order.
// Index 1000 holds the zero.
const IndexCase fullSquareCases[] = {
    {0, 0x3B03126F},   {1, 0x3B83126F},   {2, 0x3BC49BA6},    {3, 0x3C03126E},
    {249, 0x3EFFFF78}, {498, 0x3F7F7C3E}, {499, 0x3F7FFF50},  {500, 0xBB03126F},
    {749, 0xBEFFFF78}, {999, 0xBF7FFF50}, {1000, 0x00000000},
};

class FullSquareAxis : public testing::TestWithParam<IndexCase> {};

TEST_P(FullSquareAxis, ValueByIndex) {
  const std::vector<float> axis = axisValues(fullSquareAxis());
  ASSERT_EQ(axis.size(), 1001u);
  EXPECT_EQ(bits(axis[GetParam().index]), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SampleRange, FullSquareAxis, testing::ValuesIn(fullSquareCases), caseName);

TEST(SampleRange, FullSquareAxisOrderAndHalves) {
  const std::vector<float> axis = axisValues(fullSquareAxis());
  ASSERT_EQ(axis.size(), 1001u);
  for (std::size_t k = 0; k < 500; ++k) {
    // The falling half must mirror the rising half bit for bit, position by position.
    EXPECT_EQ(bits(axis[500 + k]), bits(axis[k]) ^ 0x80000000u) << k;  // exact negation
    if (k > 0) {
      EXPECT_GT(axis[k], axis[k - 1]);
      // The gap stays between 0.0019999743 and 0.0020000001.
      EXPECT_GE(axis[k] - axis[k - 1], 0.0019999743f);
      EXPECT_LE(axis[k] - axis[k - 1], 0.0020000001f);
    }
  }
  for (const float value : axis) {
    EXPECT_LT(value, 1.0f);
    EXPECT_GT(value, -1.0f);
  }
  EXPECT_EQ(std::count(axis.begin(), axis.end(), 0.0f), 1);
  std::vector<float> sorted = axis;
  std::sort(sorted.begin(), sorted.end());
  // After sorting, any two equal neighbours would show a repeated value, so no value may appear
  // twice across the two halves and the zero.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "values repeat";
}

}  // namespace
