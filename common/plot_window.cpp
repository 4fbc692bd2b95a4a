#include "plot_window.hpp"

#include <GL/glut.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "command_line.hpp"
#include "fatal_error.hpp"

namespace {

struct Size {
  std::int32_t width;
  std::int32_t height;
};

constexpr Size windowSize{800, 800};

// The one registration: the window it belongs to and the program's display function.
struct DisplayRegistration {
  int window;
  void (*display)();
};
DisplayRegistration registration{};

void displayUnderFatalHandling() {
  try {
    registration.display();
  } catch (const std::exception& failure) {
    fatalError(failure.what());
  }
}

}  // namespace

void runPlotWindow(const std::string& title, void (*display)()) {
  // GLUT may keep pointers into the vector, so both live until the process ends.
  static std::vector<std::string> arguments = programArguments();
  static std::string name = programName();
  static std::vector<char*> vector;
  vector.push_back(name.data());
  for (std::string& argument : arguments) vector.push_back(argument.data());
  vector.push_back(nullptr);
  int count = static_cast<int>(vector.size()) - 1;

  glutInit(&count, vector.data());
  glutCreateWindow(title.c_str());
  glutReshapeWindow(windowSize.width, windowSize.height);
  registration.window = glutGetWindow();
  registration.display = display;
  glutDisplayFunc(displayUnderFatalHandling);
  glutMainLoop();
  std::exit(0);
}
