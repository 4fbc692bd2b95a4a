// Runs a plot program on a virtual display of its own and saves its painted window as a PNG.
//
//   window_snapshot [--timeout SECONDS] OUTPUT.png PROGRAM [ARG...]
//
// The program's standard streams are this process's own: a person, or a script, answers its
// prompts.
//
// Exit status: 0 once the picture is saved. When the program ends first, one line says so and the
// status is the program's own (128 + N for signal N, 1 for a status of 0: there is no picture);
// 1 for any other failure, 2 for a wrong command line.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "tests/e2e/png_file.hpp"
#include "tests/e2e/program_window.hpp"

namespace {

constexpr int windowSize = 800;

// A program's window vanishes as its X connection closes, a moment before its process can be
// reaped; an X error or a missing window may come first. This long a failure waits for the end.
constexpr auto endGrace = std::chrono::seconds(5);

int statusOf(const ChildExit& end) {
  if (end.signal != 0) return 128 + end.signal;
  return end.exitStatus != 0 ? end.exitStatus : 1;
}

int usage() {
  std::fputs("usage: window_snapshot [--timeout SECONDS] OUTPUT.png PROGRAM [ARGUMENT...]\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramWindowOptions options;
  options.child.in = Stream::inherit;
  options.child.out = Stream::inherit;
  options.child.err = Stream::inherit;
  // vemra5 decodes a person's answers in the encoding of their locale, as it would from their
  // shell.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    if (const char* value = std::getenv(name)) {
      options.child.environment.push_back(std::string(name).append("=").append(value));
    }
  }
  int next = 1;
  for (; next + 1 < argc && std::string_view(argv[next]).starts_with("--"); next += 2) {
    const std::string_view option = argv[next];
    const std::string value = argv[next + 1];
    if (option == "--timeout" && !value.empty() &&
        value.find_first_not_of("0123456789") == std::string::npos && value.size() < 7) {
      options.timeout = std::chrono::seconds(std::stoi(value));
    } else {
      return usage();
    }
  }
  if (argc - next < 2) return usage();
  const std::string output = argv[next];
  const std::string program = argv[next + 1];
  options.child.arguments.assign(argv + next + 2, argv + argc);
  std::optional<ProgramWindow> run;
  Picture picture;
  try {
    run.emplace(program, options);
    picture = run->picture(windowSize, windowSize);
  } catch (const std::exception& failure) {
    // Once the program has ended, whatever failed here failed because of that end.
    if (const std::optional<ChildExit> end =
            run ? run->program().waitFor(endGrace) : std::nullopt) {
      std::fprintf(stderr, "window_snapshot: %s ended with %s before a picture was saved\n",
                   program.c_str(), describe(*end).c_str());
      return statusOf(*end);
    }
    std::fprintf(stderr, "window_snapshot: %s\n", failure.what());
    return 1;
  }
  try {
    writePng(output, picture);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "window_snapshot: %s\n", failure.what());
    return 1;
  }
  std::printf("window_snapshot: saved the %dx%d window of %s as %s\n", picture.width,
              picture.height, program.c_str(), output.c_str());
  return 0;
}
