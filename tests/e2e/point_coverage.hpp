#pragma once
// Which color each pixel of a window may show once a plot's points are drawn, each point covering
// the pixel its window coordinates fall in and later points covering earlier ones.
//
// A renderer snaps window coordinates to a sub-pixel grid and computes the viewport transform with
// its own rounding, so a point within `edgeTolerance` pixels of a pixel edge may land on either
// side. A pixel may then end with the color of every point that may land in it and is not followed
// (in list order) by a point that certainly lands in it, or with the clear color while no point
// certainly lands in it.

#include <cstdint>
#include <string>
#include <vector>

#include "common/colored_point.hpp"
#include "tests/e2e/picture.hpp"

// How near a pixel edge a point's exact window coordinate may lie and still land on the other side.
// Mesa's llvmpipe snaps window coordinates to 1/256 pixel, moving them by up to 1/512; its single-
// precision viewport transform adds about one unit in the last place of 800 (0.00006 pixel).
// Rasterizers with 4 sub-pixel bits move them by up to 1/32, the value chosen. The samples of the
// plots lie at multiples of 0.8 or 4 pixels up to a drift of 0.005 pixel, so any value from 0.005
// to 0.19 makes the same points uncertain: the choice costs the test nothing.
inline constexpr double edgeTolerance = 1.0 / 32.0;

struct PlotPoint {
  float x;
  float y;
  Color3 color;
};

struct PossibleColors {
  int width = 0;
  int height = 0;
  // Index 0 is the clear color, black; then the points' colors in the order first met.
  std::vector<Color3> colors;
  // A pixel's possible colors as bits over `colors`, rows from the top as in Picture.
  std::vector<std::uint64_t> allowed;
  // The color each pixel ends with when every point lands where its exact coordinates fall.
  std::vector<std::uint8_t> nominal;
};

// A plot's points in list order, x from the outer axis and y from the inner one, each with the
// color the program gives it.
template <class OuterAxis, class InnerAxis, class PointColor>
std::vector<PlotPoint> plotPoints(const OuterAxis& outer, const InnerAxis& inner,
                                  PointColor pointColor) {
  std::vector<PlotPoint> points;
  for (const float x : outer) {
    for (const float y : inner) points.push_back({x, y, pointColor(x, y)});
  }
  return points;
}

PossibleColors possibleColors(const std::vector<PlotPoint>& points, int width, int height,
                              double tolerance);

// The index of the color whose 8-bit components, each round(c * 255), are all within 1 of the
// observed ones; -1 for none. The colors must lie more than 2 apart in some component.
int matchColor(Rgb8 observed, const std::vector<Color3>& colors);

struct PictureVerdict {
  std::size_t wrongPixels = 0;      // color not among the pixel's possible ones
  std::size_t uncertainPixels = 0;  // more than one possible color
  std::size_t tolerancePixels = 0;  // of those, showing another color than the nominal one
  std::string firstWrong;           // the first few wrong pixels, for the failure message
};

PictureVerdict judgePicture(const Picture& picture, const PossibleColors& possible);
