/*
 * Hands the command line to startProgram, then runs vemra3's plot window.
 */
#include "common/plot_window.hpp"
#include "common/program_start.hpp"
#include "vemra3/vemra3.hpp"

int main(int argc, char* argv[]) {
  startProgram(argc, argv);
  runPlotWindow(vemra3::windowTitle, vemra3::display);
}
