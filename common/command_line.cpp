/*
 * Keeps one copy of the command line in a function-local static; keepCommandLine fills it, and
 * commandLine, programName and programArguments read it, the names cut at a path's last '/' or
 * '\'.
 */
#include "command_line.hpp"

namespace {

// Built on its first call, so no other static's construction order can find it unmade.
std::vector<std::string>& keptCommandLine() {
  static std::vector<std::string> elements;
  return elements;
}

}  // namespace

void keepCommandLine(int argc, const char* const argv[]) {
  std::vector<std::string>& elements = keptCommandLine();
  // A second call replaces the kept line rather than adding to it.
  elements.clear();
  // A process may be started with no element at all, argv[0] then being the null pointer.
  for (int i = 0; i < argc && argv[i] != nullptr; ++i) elements.emplace_back(argv[i]);
}

const std::vector<std::string>& commandLine() { return keptCommandLine(); }

std::string_view programNameFromPath(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view fatalProgramNameFromPath(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  // For "/vemra3" the separator sits at 0, so the whole "/vemra3" is kept rather than "vemra3".
  return separator == std::string_view::npos || separator == 0 ? path : path.substr(separator + 1);
}

std::string programName() {
  const std::vector<std::string>& elements = commandLine();
  return elements.empty() ? std::string() : std::string(programNameFromPath(elements.front()));
}

std::vector<std::string> programArguments() {
  const std::vector<std::string>& elements = commandLine();
  // Everything after the program path; empty when nothing has been kept.
  return elements.empty() ? std::vector<std::string>()
                          : std::vector<std::string>(elements.begin() + 1, elements.end());
}
