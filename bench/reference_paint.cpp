// A program's paint issued from points computed before its window opens: the cost of the GL calls
// alone, which a program's first paint is compared with. The argument names the program (vemra2,
// vemra3 or vemra4; vemra3 when there is none).
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "common/colored_point.hpp"
#include "common/full_square_axis.hpp"
#include "common/plot_window.hpp"
#include "common/point_display.hpp"
#include "common/program_start.hpp"
#include "vemra2/vemra2.hpp"
#include "vemra3/vemra3.hpp"
#include "vemra4/vemra4.hpp"

namespace {

std::vector<ColoredPoint> points;

template <class Axis, class PointColor>
void computePoints(const Axis& axisRange, PointColor pointColor) {
  std::vector<float> axis;
  std::ranges::copy(axisRange, std::back_inserter(axis));
  points.reserve(axis.size() * axis.size());
  for (const float x : axis) {
    for (const float y : axis) points.push_back({pointVertex(x, y), pointColor(x, y)});
  }
}

void display() {
  glClear(GL_COLOR_BUFFER_BIT);
  for (const ColoredPoint& point : points) drawPoint(point);
  glFlush();
}

}  // namespace

int main(int argc, char** argv) {
  startProgram(argc, argv);
  const std::string program = argc > 1 ? argv[1] : "vemra3";
  if (program == "vemra2") {
    computePoints(vemra2::axis(), vemra2::pointColor);
  } else if (program == "vemra3") {
    computePoints(fullSquareAxis(), vemra3::pointColor);
  } else if (program == "vemra4") {
    computePoints(fullSquareAxis(), vemra4::pointColor);
  } else {
    std::fprintf(stderr, "reference_paint: no program %s\n", program.c_str());
    return 2;
  }
  runPlotWindow(vemra3::windowTitle, display);
}
