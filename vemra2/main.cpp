#include "common/plot_window.hpp"
#include "vemra2/vemra2.hpp"

int main() { runPlotWindow(vemra2::windowTitle, vemra2::display); }
