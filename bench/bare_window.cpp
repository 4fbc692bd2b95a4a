// The plot programs' window with no plot: what GLUT and GL cost in memory on their own.
#include <GL/gl.h>

#include "common/plot_window.hpp"
#include "common/program_start.hpp"

namespace {

void display() {
  glClear(GL_COLOR_BUFFER_BIT);
  glFlush();
}

}  // namespace

int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  runPlotWindow("Hello World", display);
}
