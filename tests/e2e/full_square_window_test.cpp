// vemra3 and vemra4 as a person sees them: the real programs under freeglut and Mesa on a virtual X
// server, the 800 x 800 window compared pixel by pixel with the picture their points make.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "common/full_square_axis.hpp"
#include "tests/e2e/png_file.hpp"
#include "tests/e2e/point_coverage.hpp"
#include "tests/e2e/program_window.hpp"
#include "vemra3/vemra3.hpp"
#include "vemra4/vemra4.hpp"

namespace {

struct BlackPixels {
  std::size_t observed = 0;
  std::size_t certain = 0;   // black is the only color the pixel may have
  std::size_t possible = 0;  // black is one of the colors the pixel may have
};

BlackPixels blackPixels(const Picture& picture, const PossibleColors& possible) {
  BlackPixels black;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    if (matchColor(picture.pixels[i], possible.colors) == 0) ++black.observed;
    if (possible.allowed[i] == 1) ++black.certain;
    if ((possible.allowed[i] & 1) != 0) ++black.possible;
  }
  return black;
}

// The window's picture judged against the points, the tolerance's share reported; then a resize
// away and back, and an uncovering, each of which must paint the very same picture again.
BlackPixels expectWindowMatchesPoints(const std::string& name, const std::string& program,
                                      Color3 (*pointColor)(float, float)) {
  const std::vector<PlotPoint> points = plotPoints(fullSquareAxis(), fullSquareAxis(), pointColor);
  const PossibleColors possible = possibleColors(points, 800, 800, edgeTolerance);
  ProgramWindow run(program, {.title = "Hello World"});
  const Picture picture = run.picture(800, 800);
  const PictureVerdict verdict = judgePicture(picture, possible);
  if (verdict.wrongPixels != 0) {
    // The picture itself says most about a failure: kept beside the test for a look.
    writePng(name + "-window.png", picture);
    ADD_FAILURE() << verdict.wrongPixels
                  << " pixels in no color the points may give them:" << verdict.firstWrong
                  << " the window is in " << name << "-window.png";
  }
  std::cout << name << ": " << verdict.uncertainPixels << " of 640000 pixels may show more than "
            << "one color (points within 1/32 pixel of an edge); " << verdict.tolerancePixels
            << " of them show another color than exact coordinates give\n";
  ::testing::Test::RecordProperty("uncertainPixels", std::to_string(verdict.uncertainPixels));
  ::testing::Test::RecordProperty("tolerancePixels", std::to_string(verdict.tolerancePixels));

  const PictureVerdict small =
      judgePicture(run.resize(400, 400), possibleColors(points, 400, 400, edgeTolerance));
  EXPECT_EQ(small.wrongPixels, 0u) << "at 400 x 400:" << small.firstWrong;
  EXPECT_TRUE(run.resize(800, 800) == picture) << "the picture after a resize away and back";
  EXPECT_TRUE(run.picture(800, 800) == picture) << "the picture after an uncovering";
  return blackPixels(picture, possible);
}

TEST(FullSquareWindow, Vemra3MatchesItsPointsAndHasNoBlackPixel) {
  const BlackPixels black = expectWindowMatchesPoints("vemra3", VEMRA3_PROGRAM, vemra3::pointColor);
  EXPECT_EQ(black.observed, 0u);
}

// The twenty-color palette's black is count 20's: those pixels, and only those, are black.
TEST(FullSquareWindow, Vemra4MatchesItsPointsAndIsBlackWhereCount20Ends) {
  const BlackPixels black = expectWindowMatchesPoints("vemra4", VEMRA4_PROGRAM, vemra4::pointColor);
  EXPECT_GT(black.certain, 0u);
  EXPECT_GE(black.observed, black.certain);
  EXPECT_LE(black.observed, black.possible);
  std::cout << "vemra4: " << black.observed << " black pixels, " << black.certain
            << " of them certain\n";
}

}  // namespace
