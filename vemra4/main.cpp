#include "common/plot_window.hpp"
#include "common/program_start.hpp"
#include "vemra3/vemra3.hpp"
#include "vemra4/vemra4.hpp"

// Title, axes, constant and stop are vemra3's; only the palette is vemra4's own.
int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  runPlotWindow(vemra3::windowTitle, vemra4::display);
}
