// A plot whose first point's color fails, as a typed constant that is not a number does.

#include <stdexcept>

#include "common/plot_window.hpp"
#include "common/point_display.hpp"
#include "common/program_start.hpp"
#include "common/sample_range.hpp"

namespace {

Color3 failingColor(float, float) { throw std::runtime_error("the color could not be computed"); }

void display() {
  static PointList points;
  const auto axis = [] { return sampleRange(0.0f, 1.0f, 2.0f); };
  displayPoints(points, axis, axis, failingColor);
}

}  // namespace

int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  runPlotWindow("Failing", display);
}
