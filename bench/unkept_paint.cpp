// vemra3's paint computed afresh on every paint and kept nowhere: the memory that GL alone takes
// for the calls, which the kept list of the real program is measured against.
#include "common/full_square_axis.hpp"
#include "common/plot_window.hpp"
#include "common/point_display.hpp"
#include "common/program_start.hpp"
#include "vemra3/vemra3.hpp"

namespace {

void display() {
  glClear(GL_COLOR_BUFFER_BIT);
  const std::vector<float> axis = fullSquareAxis();
  for (const float x : axis) {
    for (const float y : axis) drawPoint({pointVertex(x, y), vemra3::pointColor(x, y)});
  }
  glFlush();
}

}  // namespace

int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  runPlotWindow(vemra3::windowTitle, display);
}
