#include "command_line.hpp"

#include <fstream>
#include <iterator>

std::vector<std::string> commandLine() {
  // Linux keeps the arguments the process was started with, each ended by a NUL.
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> elements;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\0', start);
    elements.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return elements;
}

std::string_view programNameFromPath(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view fatalProgramNameFromPath(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos || separator == 0 ? path : path.substr(separator + 1);
}

std::string programName() {
  const std::vector<std::string> elements = commandLine();
  return elements.empty() ? std::string() : std::string(programNameFromPath(elements.front()));
}

std::vector<std::string> programArguments() {
  std::vector<std::string> elements = commandLine();
  if (!elements.empty()) elements.erase(elements.begin());
  return elements;
}
