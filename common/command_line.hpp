#pragma once
// The process's own command line, as the kernel holds it, and the names taken from it.

#include <string>
#include <string_view>
#include <vector>

// Every element of the command line, the path the program was started by first. The bytes are
// those the process received: they are already the 8-bit text of the locale.
std::vector<std::string> commandLine();

// The part of a path after its last '/' or '\', or the whole path when it holds neither.
std::string_view programNameFromPath(std::string_view path);

// As programNameFromPath, but a separator in the first position does not count.
std::string_view fatalProgramNameFromPath(std::string_view path);

std::string programName();
std::vector<std::string> programArguments();
