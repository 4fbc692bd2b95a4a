// vemra3's paint computed afresh on every paint and kept nowhere: the memory that GL alone takes
// for the calls, which the kept list of the real program is measured against.
#include "common/plot_window.hpp"
#include "common/point_display.hpp"
#include "common/program_start.hpp"
#include "vemra3/vemra3.hpp"

namespace {

void display() {
  glClear(GL_COLOR_BUFFER_BIT);
  // The axes walked as vemra3 walks them.
  auto inner = vemra3::innerAxis();
  for (const float x : vemra3::outerAxis()) {
    for (const float y : inner) drawPoint({pointVertex(x, y), vemra3::pointColor(x, y)});
  }
  glFlush();
}

}  // namespace

int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  runPlotWindow(vemra3::windowTitle, display);
}
