#pragma once

#include <string>

// Hands the program name and arguments to glutInit, creates the one window with the title, asks
// for 800 x 800, registers display and enters GLUT's loop. Never returns: a failure escaping
// display ends the process through fatalError, and a loop that returns ends it with status 0.
[[noreturn]] void runPlotWindow(const std::string& title, void (*display)());
