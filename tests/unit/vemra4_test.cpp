#include "vemra4/vemra4.hpp"

#include <gtest/gtest.h>

#include <map>

#include "tests/recorder/recorder.hpp"
#include "tests/support/bits.hpp"
#include "tests/unit/full_square_plot.hpp"
#include "vemra4/twenty_color_palette.hpp"

namespace {

using Bits = std::array<std::uint32_t, 3>;

Bits bitsOf(Color3 color) { return {bits(color.r), bits(color.g), bits(color.b)}; }

TEST(Vemra4, PaintsVemra3sCountsInTwentyColors) {
  recorder::clearCalls();
  vemra4::display();
  const std::vector<RecordedCall> first = recorder::calls();
  ASSERT_EQ(first.size(), 4008006u);

  // Points by residue of the count mod 20; the only black points are the 968 of count 20.
  const int expected[20] = {968,    622,   3268,  152442, 154210, 128360, 174887,
                            150540, 91868, 46052, 27250,  19108,  15766,  12314,
                            8734,   5824,  3752,  2646,   1986,   1404};
  int byResidue[20] = {};
  int blackNotCount20 = 0;
  const auto& counts = fullSquareCounts();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const Bits& color = first[2 + 4 * i].arguments;
    ASSERT_EQ(color, bitsOf(twentyColor::colorD(counts[i]))) << i;
    ++byResidue[counts[i] % 20];
    blackNotCount20 += color == Bits{0, 0, 0} && counts[i] != 20;
  }
  for (int residue = 0; residue < 20; ++residue) {
    EXPECT_EQ(byResidue[residue], expected[residue]) << residue;
  }
  EXPECT_EQ(blackNotCount20, 0);

  recorder::clearCalls();
  vemra4::display();
  EXPECT_TRUE(recorder::calls() == first) << "a later paint differs from the first";
  recorder::clearCalls();
}

struct PointCase {
  const char* name;
  std::size_t index;
  Color3 color;
};

const PointCase pointCases[] = {
    {"First", 0, {0, 0, 0.6f}},
    {"Last", 1002000, {0, 0, 0.6f}},
    {"ReachesLimit", 172162, {0, 0, 0.1f}},
    {"ReachesLimitNegated", 672162, {0, 0, 0.1f}},
    {"Count39", 71768, {1, 0, 1}},
    {"Count39Second", 85788, {1, 0, 1}},
    {"Count39Negated", 571768, {1, 0, 1}},
    {"Count39SecondNegated", 585788, {1, 0, 1}},
};

class Vemra4Point : public testing::TestWithParam<PointCase> {};

TEST_P(Vemra4Point, ColorAtListIndex) {
  const PointCase& c = GetParam();
  const float x = axis()[c.index / 1001], y = axis()[c.index % 1001];
  EXPECT_EQ(bitsOf(vemra4::pointColor(x, y)), bitsOf(c.color));
}

INSTANTIATE_TEST_SUITE_P(Vemra4, Vemra4Point, testing::ValuesIn(pointCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Vemra4, CornersAndAxes) {
  const float corner = fromBits(0x3F7FFF50), half = fromBits(0x3EFFFF78);
  EXPECT_EQ(bitsOf(vemra4::pointColor(corner, -corner)), bitsOf({0, 0, 0.2f}));
  EXPECT_EQ(bitsOf(vemra4::pointColor(-corner, corner)), bitsOf({0, 0, 0.2f}));
  EXPECT_EQ(bitsOf(vemra4::pointColor(corner, corner)), bitsOf({0, 0, 0.3f}));
  EXPECT_EQ(bitsOf(vemra4::pointColor(-corner, -corner)), bitsOf({0, 0, 0.3f}));
  EXPECT_EQ(bitsOf(vemra4::pointColor(0.0f, half)), bitsOf({0, 0, 0.7f}));
  EXPECT_EQ(bitsOf(vemra4::pointColor(half, 0.0f)), bitsOf({0, 0, 0.5f}));
}

}  // namespace
