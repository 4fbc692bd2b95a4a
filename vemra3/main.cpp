#include "common/plot_window.hpp"
#include "vemra3/vemra3.hpp"

int main() { runPlotWindow(vemra3::windowTitle, vemra3::display); }
