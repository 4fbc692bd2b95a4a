/*
 * Hands the command line to startProgram, then runs vemra2's plot window.
 */
#include "common/plot_window.hpp"
#include "common/program_start.hpp"
#include "vemra2/vemra2.hpp"

int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  runPlotWindow(vemra2::windowTitle, vemra2::display);
}
