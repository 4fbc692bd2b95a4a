#include "vemra4/vemra4.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/recorder/recorded_paints.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/color_bits.hpp"
#include "tests/unit/full_square_plot.hpp"
#include "vemra4/twenty_color_palette.hpp"

namespace {

// One paint: vemra3's counts, each point in the twenty-color palette's color of it, the same on
// every paint; and the points by residue of the count.
TEST(Vemra4, PaintsVemra3sCountsInTwentyColors) {
  const std::vector<RecordedCall> first = recordRepeatedPaints(vemra4::display);
  ASSERT_EQ(first.size(), 4008006u);
  expectPlotPaint(first, cachedFullSquareAxis(), cachedFullSquareAxis(),
                  [](float x, float y) { return twentyColor::colorD(vemra3::pointCount(x, y)); });

  // Points by residue of the count mod 20; the only black points are the 968 of count 20.
  const int expected[20] = {968,    622,   3268,  152442, 154210, 128360, 174887,
                            150540, 91868, 46052, 27250,  19108,  15766,  12314,
                            8734,   5824,  3752,  2646,   1986,   1404};
  int byResidue[20] = {};
  int blackNotCount20 = 0;
  const auto& counts = fullSquareCounts();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    ++byResidue[counts[i] % 20];
    blackNotCount20 += first[2 + 4 * i].arguments == ColorBits{0, 0, 0} && counts[i] != 20;
  }
  for (int residue = 0; residue < 20; ++residue) {
    EXPECT_EQ(byResidue[residue], expected[residue]) << residue;
  }
  EXPECT_EQ(blackNotCount20, 0);
}

struct PointCase {
  const char* name;
  std::size_t index;  // in the list: 1001 times x's index on the axis, plus y's
  Color3 color;
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << c.name; }

// The corners lie at x and y = +-0.9999895 [0x3F7FFF50], the points on the axes 0.49999595
// [0x3EFFFF78] from the origin: the vemra3 rows of the same names give their bits.
const PointCase pointCases[] = {
    {"First", 0, {0, 0, 0.6f}},
    {"Last", 1002000, {0, 0, 0.6f}},
    {"CornerRightBottom", 500498, {0, 0, 0.2f}},
    {"CornerLeftTop", 1000498, {0, 0, 0.2f}},
    {"CornerRightTop", 499998, {0, 0, 0.3f}},
    {"CornerLeftBottom", 1000998, {0, 0, 0.3f}},
    {"ImaginaryAxis", 1001249, {0, 0, 0.7f}},
    {"RealAxis", 250249, {0, 0, 0.5f}},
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
  const float x = cachedFullSquareAxis()[c.index / 1001],
              y = cachedFullSquareAxis()[c.index % 1001];
  EXPECT_EQ(colorBits(vemra4::pointColor(x, y)), colorBits(c.color));
}

INSTANTIATE_TEST_SUITE_P(Vemra4, Vemra4Point, testing::ValuesIn(pointCases), caseName);

// vemra4 is its own composition over vemra3's row and counts: the real program carries no function
// of vemra3's plot or of the six-color palette.
TEST(Vemra4, ProgramCarriesNeitherVemra3sDisplayNorTheSixColorPalette) {
  ChildOptions options;
  options.arguments = {"--demangle", "--defined-only", VEMRA4_PROGRAM};
  const ProcessResult result = runProcess("/usr/bin/nm", options);
  ASSERT_EQ(result.exit.exitStatus, 0) << result.err;
  std::istringstream symbols(result.out);
  bool ownDisplayFound = false;
  for (std::string line; std::getline(symbols, line);) {
    EXPECT_EQ(line.find("vemra3::display"), std::string::npos) << line;
    EXPECT_EQ(line.find("vemra3::pointColor"), std::string::npos) << line;
    EXPECT_EQ(line.find("sixColor::"), std::string::npos) << line;
    ownDisplayFound = ownDisplayFound || line.find("vemra4::display") != std::string::npos;
  }
  EXPECT_TRUE(ownDisplayFound) << "the symbols were not read: vemra4::display is missing too";
}

}  // namespace
