#include "vemra3/vemra3.hpp"

#include <gtest/gtest.h>

#include <map>

#include "common/six_color_palette.hpp"
#include "tests/recorder/recorder.hpp"
#include "tests/support/bits.hpp"
#include "tests/unit/full_square_plot.hpp"

namespace {

TEST(Vemra3, HistogramOfCounts) {
  // Counts 2 to 41; none is 0, 1, 38 or 40.
  const int expected[] = {2746,  152124, 153952, 128206, 174747, 150460, 91812, 46012, 27222, 19084,
                          15754, 12302,  8726,   5820,   3750,   2644,   1986,  1400,  968,   620,
                          522,   318,    258,    154,    140,    80,     56,    40,    28,    24,
                          12,    12,     8,      4,      2,      2,      0,     4,     0,     2};
  std::map<std::int32_t, int> histogram;
  long long steps = 0;
  for (const std::int32_t count : fullSquareCounts()) {
    ++histogram[count];
    steps += count;
  }
  std::map<std::int32_t, int> expectedHistogram;
  for (std::int32_t count = 2; count <= 41; ++count) {
    if (expected[count - 2] != 0) expectedHistogram[count] = expected[count - 2];
  }
  EXPECT_EQ(histogram, expectedHistogram);
  EXPECT_EQ(steps, 6249794);
}

struct PointCase {
  const char* name;
  std::uint32_t x, y;
  std::int32_t count;
};

const PointCase pointCases[] = {
    {"First", 0x3B03126F, 0x3B03126F, 6},
    {"Last", 0x00000000, 0x00000000, 6},
    {"CornerRightBottom", 0x3F7FFF50, 0xBF7FFF50, 2},
    {"CornerLeftTop", 0xBF7FFF50, 0x3F7FFF50, 2},
    {"CornerRightTop", 0x3F7FFF50, 0x3F7FFF50, 3},
    {"CornerLeftBottom", 0xBF7FFF50, 0xBF7FFF50, 3},
    {"ImaginaryAxis", 0x00000000, 0x3EFFFF78, 7},  // real and imaginary parts are not symmetric
    {"RealAxis", 0x3EFFFF78, 0x00000000, 5},
    {"ReachesLimit", 0x3EB02080, 0xBF7BE6C0, 41},
    {"ReachesLimitNegated", 0xBEB02080, 0x3F7BE6C0, 41},
    // Single rounding decides these: in double precision they would give 32 and 40.
    {"HingeOn31", 0x3F1BA588, 0xBF472A82, 31},
    {"HingeOn31Negated", 0xBF1BA588, 0x3F472A82, 31},
    {"HingeOn39", 0x3E3020A8, 0xBED0E500, 39},
    {"HingeOn39Negated", 0xBE3020A8, 0x3ED0E500, 39},
};

class Vemra3Point : public testing::TestWithParam<PointCase> {};

TEST_P(Vemra3Point, Count) {
  const PointCase& c = GetParam();
  EXPECT_EQ(vemra3::pointCount(fromBits(c.x), fromBits(c.y)), c.count);
}

INSTANTIATE_TEST_SUITE_P(Vemra3, Vemra3Point, testing::ValuesIn(pointCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Vemra3, ListIndicesOfTheNamedPoints) {
  const auto& counts = fullSquareCounts();
  for (const auto& [index, count] : {std::pair{172162u, 41},
                                     {672162u, 41},
                                     {304191u, 31},
                                     {85788u, 39},
                                     {0u, 6},
                                     {1002000u, 6}}) {
    EXPECT_EQ(counts[index], count) << index;
  }
  EXPECT_EQ(bits(axis()[172162 / 1001]), 0x3EB02080u);
  EXPECT_EQ(bits(axis()[172162 % 1001]), 0xBF7BE6C0u);
}

TEST(Vemra3, OppositePointsHaveTheSameCount) {
  const auto& counts = fullSquareCounts();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    ASSERT_EQ(counts[i], counts[negatedIndex(i)]) << i;
  }
}

TEST(Vemra3, PaintsThroughTheRecorder) {
  recorder::clearCalls();
  vemra3::display();
  const std::vector<RecordedCall> first = recorder::calls();
  ASSERT_EQ(first.size(), 4008006u);
  EXPECT_EQ(first[0].call, GlCall::glClear);
  EXPECT_EQ(first.back().call, GlCall::glFlush);
  // Element 0 is (0.002, 0.002), element 1000 (0.002, 0.0), 1001 (0.004, 0.002), 500,500
  // (-0.002, 0.002), and the last (0.0, 0.0).
  const auto vertexOf = [&](std::size_t index) { return first[3 + 4 * index].arguments; };
  using Bits = std::array<std::uint32_t, 3>;
  EXPECT_EQ(vertexOf(0), (Bits{0x3B03126F, 0x3B03126F, 0}));
  EXPECT_EQ(vertexOf(1000), (Bits{0x3B03126F, 0, 0}));
  EXPECT_EQ(vertexOf(1001), (Bits{0x3B83126F, 0x3B03126F, 0}));
  EXPECT_EQ(vertexOf(500500), (Bits{0xBB03126F, 0x3B03126F, 0}));
  EXPECT_EQ(vertexOf(1002000), (Bits{0, 0, 0}));

  std::map<Bits, int> colors;
  const auto& counts = fullSquareCounts();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const Bits& color = first[2 + 4 * i].arguments;
    const Color3 expected = sixColor::colorD(counts[i]);
    ASSERT_EQ(color, (Bits{bits(expected.r), bits(expected.g), bits(expected.b)})) << i;
    ++colors[color];
  }
  const std::uint32_t one = 0x3F800000;
  EXPECT_EQ(colors, (std::map<Bits, int>{{{one, 0, 0}, 192775},
                                         {{0, one, 0}, 164342},
                                         {{0, 0, one}, 104404},
                                         {{one, one, 0}, 204672},
                                         {{one, 0, one}, 185510},
                                         {{0, one, one}, 150298}}));

  recorder::clearCalls();
  vemra3::display();
  EXPECT_TRUE(recorder::calls() == first) << "a later paint differs from the first";
  recorder::clearCalls();
}

}  // namespace
