/*
 * Tests vemra2's counts over the 100-value axis crossed with itself. The 10,000 counts are
 * computed once, then checked by their histogram and total, at sample points, and along the first
 * row and column. A paint is then recorded through the recorder and checked call by call against
 * the six-color palette, with color totals over all points and over the visible ones.
 */
#include "vemra2/vemra2.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "common/six_color_palette.hpp"
#include "tests/recorder/recorded_paints.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/color_bits.hpp"
#include "tests/support/plot_grid.hpp"

namespace {

// The 10,000 counts in list order: x outer, y inner.
const std::vector<std::int32_t>& counts() {
  // A function-local static, so the counts are computed on the first call and shared by every
  // later test in the process.
  static const std::vector<std::int32_t> all =
      plotCounts(vemra2::axis(), vemra2::axis(), vemra2::pointCount);
  return all;
}

TEST(Vemra2, HistogramOfCounts) {
  // The counts run from 3 to 31. Because whole maps are compared, any count not listed here must
  // have no points at all.
  const std::map<std::int32_t, int> expected{
      {3, 951}, {4, 1595}, {5, 1599}, {6, 2265}, {7, 1946}, {8, 744}, {9, 333}, {10, 166}, {11, 82},
      {12, 84}, {13, 70},  {14, 56},  {15, 32},  {16, 25},  {17, 17}, {18, 4},  {19, 10},  {20, 5},
      {21, 3},  {22, 5},   {23, 2},   {24, 1},   {25, 1},   {27, 1},  {29, 1},  {30, 1},   {31, 1}};
  std::map<std::int32_t, int> histogram;
  long long sum = 0;
  for (const std::int32_t count : counts()) {
    ++histogram[count];
    sum += count;
  }
  EXPECT_EQ(histogram, expected);
  EXPECT_EQ(sum, 60569);
}

struct PointCase {
  std::size_t index;
  std::uint32_t x, y;
  std::int32_t count;
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << "Index" << c.index; }

// Each index is 100 times the x index plus the y index. For example, 3497 gives x index 34 and y
// index 97.
const PointCase pointCases[] = {
    {0, 0x3C23D70A, 0x3C23D70A, 6},      // (0.01, 0.01)
    {3497, 0x3EB3333C, 0x3F7AE17A, 31},  // the one point at the limit: green
    {3797, 0x3EC28F67, 0x3F7AE17A, 30},  // red
    {3896, 0x3EC7AE20, 0x3F78521D, 29},  // cyan
    {4949, 0x3F00000A, 0x3F00000A, 6},   // (0.5000006, 0.5000006)
    {9800, 0x3F7D70D7, 0x3C23D70A, 3},   // (0.99000305, 0.01)
    {98, 0x3C23D70A, 0x3F7D70D7, 6},     // (0.01, 0.99000305)
    {9898, 0x3F7D70D7, 0x3F7D70D7, 3},   // (0.99000305, 0.99000305)
};

class Vemra2Point : public testing::TestWithParam<PointCase> {};

TEST_P(Vemra2Point, CountAtListIndex) {
  const PointCase& c = GetParam();
  const std::vector<float> axis = axisValues(vemra2::axis());
  EXPECT_EQ(bits(axis[c.index / 100]), c.x);
  EXPECT_EQ(bits(axis[c.index % 100]), c.y);
  EXPECT_EQ(counts()[c.index], c.count);
}

INSTANTIATE_TEST_SUITE_P(Vemra2, Vemra2Point, testing::ValuesIn(pointCases), caseName);

TEST(Vemra2, FirstRowAndFirstColumn) {
  // x = 0.01, y rising: 28 sixes, 59 sevens, 13 sixes.
  std::vector<std::int32_t> expectedRow(28, 6);
  expectedRow.insert(expectedRow.end(), 59, 7);
  expectedRow.insert(expectedRow.end(), 13, 6);
  // The first 100 entries all share x index 0, so they form the row for the first x value.
  EXPECT_EQ(std::vector<std::int32_t>(counts().begin(), counts().begin() + 100), expectedRow);
  // y = 0.01, x rising: 26 sixes, 26 fives, 26 fours, 22 threes.
  std::vector<std::int32_t> expectedColumn, column;
  for (const auto& [count, times] : {std::pair{6, 26}, {5, 26}, {4, 26}, {3, 22}}) {
    expectedColumn.insert(expectedColumn.end(), static_cast<std::size_t>(times), count);
  }
  // Every 100th entry keeps y index 0 while x rises, so this collects the first column.
  for (std::size_t i = 0; i < 100; ++i) column.push_back(counts()[i * 100]);
  EXPECT_EQ(column, expectedColumn);
}

// What one paint sends, read back from the recording: 40,002 calls, the same on every paint, and
// the color totals over all points and over the 9,801 inside the view.
TEST(Vemra2, PaintsThroughTheRecorder) {
  // Each point takes four calls, with two calls before the first point: 2 + 4 × 10,000 = 40,002. A
  // point's color sits at 2 + 4i and its vertex at 3 + 4i.
  const std::vector<RecordedCall> first = recordRepeatedPaints(vemra2::display);
  ASSERT_EQ(first.size(), 40002u);
  expectPlotPaint(first, vemra2::axis(), vemra2::axis(),
                  [](float x, float y) { return sixColor::colorD(vemra2::pointCount(x, y)); });

  std::map<ColorBits, int> all, visible;
  for (std::size_t i = 0; i < 10000; ++i) {
    const ColorBits& color = first[2 + 4 * i].arguments;
    const auto& vertex = first[3 + 4 * i].arguments;
    ++all[color];
    // The vertex arguments are stored as bits. A point counts as visible only when both of its
    // coordinates are at most 1.
    if (fromBits(vertex[0]) <= 1.0f && fromBits(vertex[1]) <= 1.0f) ++visible[color];
  }
  const ColorBits red{0x3F800000, 0, 0}, green{0, 0x3F800000, 0}, blue{0, 0, 0x3F800000},
      yellow{0x3F800000, 0x3F800000, 0}, magenta{0x3F800000, 0, 0x3F800000},
      cyan{0, 0x3F800000, 0x3F800000};
  // The six totals add up to 10,000, and the visible totals below add up to 9,801, so every point
  // is accounted for in exactly one color.
  EXPECT_EQ(
      all,
      (std::map<ColorBits, int>{
          {red, 2355}, {green, 2028}, {blue, 805}, {yellow, 1320}, {magenta, 1791}, {cyan, 1701}}));
  EXPECT_EQ(
      visible,
      (std::map<ColorBits, int>{
          {red, 2327}, {green, 2018}, {blue, 795}, {yellow, 1196}, {magenta, 1775}, {cyan, 1690}}));
}

}  // namespace
