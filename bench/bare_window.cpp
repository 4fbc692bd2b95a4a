// The plot programs' window with no plot: what GLUT and GL cost in memory on their own.
#include <GL/gl.h>

#include "common/plot_window.hpp"

namespace {

void display() {
  glClear(GL_COLOR_BUFFER_BIT);
  glFlush();
}

}  // namespace

int main() { runPlotWindow("Hello World", display); }
