#include <exception>

#include "common/fatal_error.hpp"
#include "common/plot_window.hpp"
#include "common/program_start.hpp"
#include "vemra5/console.hpp"
#include "vemra5/vemra5.hpp"

int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  // The dialogue comes before any window; its failures end the process as a paint's do.
  try {
    vemra5::holdConsoleLines(vemra5::consoleDialogue());
  } catch (const std::exception& failure) {
    fatalError(failure.what());
  }
  runPlotWindow(vemra5::windowTitle, vemra5::display);
}
