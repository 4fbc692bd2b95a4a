/*
 * Hands the command line to startProgram, then runs vemra4's plot window.
 */
#include "common/plot_window.hpp"
#include "common/program_start.hpp"
#include "vemra4/vemra4.hpp"

int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  runPlotWindow(vemra4::windowTitle, vemra4::display);
}
