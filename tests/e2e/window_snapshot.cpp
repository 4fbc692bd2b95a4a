// Runs a plot program on a virtual display of its own and saves its painted window as a PNG.
//
//   window_snapshot [--title TITLE] [--input TEXT] [--timeout SECONDS] OUTPUT.png PROGRAM [ARG...]
//
// Without --input the program reads this process's standard input (a person may answer prompts);
// its standard output and error are this process's own.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "tests/e2e/png_file.hpp"
#include "tests/e2e/program_window.hpp"

namespace {

constexpr int windowSize = 800;

int usage() {
  std::fputs(
      "usage: window_snapshot [--title TITLE] [--input TEXT] [--timeout SECONDS] OUTPUT.png "
      "PROGRAM [ARGUMENT...]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramWindowOptions options;
  options.in = Stream::inherit;
  options.out = Stream::inherit;
  options.err = Stream::inherit;
  // vemra5 decodes a person's answers in the encoding of their locale, as it would from their
  // shell.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    if (const char* value = std::getenv(name)) {
      options.environment.push_back(std::string(name).append("=").append(value));
    }
  }
  int next = 1;
  for (; next + 1 < argc && std::string_view(argv[next]).starts_with("--"); next += 2) {
    const std::string_view option = argv[next];
    const std::string value = argv[next + 1];
    if (option == "--title") {
      options.title = value;
    } else if (option == "--input") {
      options.input = value;
      options.in = Stream::file;
    } else if (option == "--timeout" && !value.empty() &&
               value.find_first_not_of("0123456789") == std::string::npos && value.size() < 7) {
      options.timeout = std::chrono::seconds(std::stoi(value));
    } else {
      return usage();
    }
  }
  if (argc - next < 2) return usage();
  const std::string output = argv[next];
  const std::string program = argv[next + 1];
  options.arguments.assign(argv + next + 2, argv + argc);
  try {
    ProgramWindow run(program, options);
    const Picture picture = run.picture(windowSize, windowSize);
    writePng(output, picture);
    std::printf("window_snapshot: saved the %dx%d window of %s as %s\n", picture.width,
                picture.height, program.c_str(), output.c_str());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "window_snapshot: %s\n", failure.what());
    return 1;
  }
  return 0;
}
