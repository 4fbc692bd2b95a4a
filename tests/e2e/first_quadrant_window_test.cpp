// vemra2 as a person sees it: the real program under freeglut and Mesa on a virtual X server, its
// window read back pixel by pixel.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/e2e/point_coverage.hpp"
#include "tests/e2e/program_window.hpp"
#include "vemra2/vemra2.hpp"

namespace {

const std::string program = VEMRA2_PROGRAM;

// Every sample lies about 0.01 from the next, four pixels at 800 x 800 and two at 400 x 400, so
// each visible point has a pixel of its own whichever side of an edge it lands on.
struct ColorCount {
  const char* name;
  Color3 color;
  std::size_t pixels;
};
constexpr std::array<ColorCount, 7> expectedCounts{{
    {"black", {0.0f, 0.0f, 0.0f}, 0},  // the rest of the window
    {"red", {1.0f, 0.0f, 0.0f}, 2327},
    {"green", {0.0f, 1.0f, 0.0f}, 2018},
    {"blue", {0.0f, 0.0f, 1.0f}, 795},
    {"yellow", {1.0f, 1.0f, 0.0f}, 1196},
    {"magenta", {1.0f, 0.0f, 1.0f}, 1775},
    {"cyan", {0.0f, 1.0f, 1.0f}, 1690},
}};
constexpr std::size_t visiblePoints = 9801;

// Counts by color, the plot in the upper-right quarter only, and each pixel's color one that the
// points may give it (every sample lies on a pixel edge, up to a tiny drift).
void expectPlot(const Picture& picture) {
  std::vector<Color3> palette;
  for (const ColorCount& entry : expectedCounts) palette.push_back(entry.color);
  std::array<std::size_t, expectedCounts.size()> counts{};
  std::size_t unknown = 0, outsideQuarter = 0;
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const int color = matchColor(picture.at(column, row), palette);
      if (color < 0) {
        ++unknown;
        continue;
      }
      ++counts[static_cast<std::size_t>(color)];
      if (color != 0 && (column < picture.width / 2 || row >= picture.height / 2)) {
        ++outsideQuarter;
      }
    }
  }
  EXPECT_EQ(unknown, 0u) << "pixels of no color of the palette";
  EXPECT_EQ(outsideQuarter, 0u) << "colored pixels outside the upper-right quarter";
  const std::size_t all = static_cast<std::size_t>(picture.width * picture.height);
  EXPECT_EQ(counts[0], all - visiblePoints) << "black pixels";
  for (std::size_t i = 1; i < expectedCounts.size(); ++i) {
    EXPECT_EQ(counts[i], expectedCounts[i].pixels) << expectedCounts[i].name << " pixels";
  }
  const PictureVerdict verdict = judgePicture(
      picture, possibleColors(plotPoints(vemra2::axis(), vemra2::axis(), vemra2::pointColor),
                              picture.width, picture.height, edgeTolerance));
  EXPECT_EQ(verdict.wrongPixels, 0u)
      << "pixels in no color the points may give them:" << verdict.firstWrong;
}

TEST(FirstQuadrantWindow, PaintsEachVisiblePointAsOnePixelInItsColor) {
  ProgramWindow run(program, {.title = "Hello World"});
  expectPlot(run.picture(800, 800));
}

// The program repaints its window when the window is resized; the picture at 400 x 400 can only
// come from a new paint: the old picture holds no point in the window's upper-left 400 x 400.
TEST(FirstQuadrantWindow, RepaintsAtTheNewSizeAndBack) {
  ProgramWindow run(program, {.title = "Hello World"});
  const Picture first = run.picture(800, 800);
  {
    SCOPED_TRACE("at 400 x 400");
    expectPlot(run.resize(400, 400));
  }
  const Picture back = run.resize(800, 800);
  SCOPED_TRACE("back at 800 x 800");
  expectPlot(back);
  EXPECT_TRUE(back == first) << "the picture differs from the first paint's";
}

}  // namespace
