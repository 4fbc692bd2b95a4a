#pragma once
// The command line the process was started with, kept from main's argument vector, and the names
// taken from it.

#include <string>
#include <string_view>
#include <vector>

// Keeps a copy of main's argc elements: glutInit may rewrite the vector itself. On POSIX the
// vector is exactly what the process was started with, and its bytes are already the 8-bit text of
// the locale.
void keepCommandLine(int argc, const char* const argv[]);

// Every element of the kept command line, the path the program was started by first; empty until
// it is kept.
const std::vector<std::string>& commandLine();

// The part of a path after its last '/' or '\', or the whole path when it holds neither.
std::string_view programNameFromPath(std::string_view path);

// As programNameFromPath, but a separator in the first position does not count.
std::string_view fatalProgramNameFromPath(std::string_view path);

std::string programName();
std::vector<std::string> programArguments();
