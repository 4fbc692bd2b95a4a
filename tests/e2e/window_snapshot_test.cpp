// window_snapshot as scripts/run uses it: the picture of a program's window, or, when the program
// ends first, its own words and then one line of the snapshot's, whatever the moment of that end.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"
#include "tests/vemra5/vemra5_output.hpp"

namespace {

const std::string snapshot = WINDOW_SNAPSHOT_PROGRAM;

// The snapshot's own standard input holds `input`: the program reads it there, as from scripts/run.
ProcessResult runSnapshot(const std::string& png, const std::string& input,
                          const std::vector<std::string>& command) {
  ChildOptions options;
  options.arguments = {"--timeout", "30", png};
  options.arguments.insert(options.arguments.end(), command.begin(), command.end());
  options.input = input;
  return runProcess(snapshot, options, std::chrono::seconds(90));
}

// A PNG path of this test process's own, with no file there yet.
std::string freshPng(const std::string& name) {
  const std::string path = testing::TempDir() + name + "-" + std::to_string(getpid()) + ".png";
  std::filesystem::remove(path);
  return path;
}

struct EndCase {
  const char* name;
  std::vector<std::string> command;
  std::string input;
  std::string err;  // all of it: the program's own lines, then the snapshot's
  int status;
};

const std::string vemra5 = VEMRA5_PROGRAM;
const std::string shell = "/bin/sh";

const EndCase endCases[] = {
    // The window appears; the first paint ends the program, which takes the window with it.
    {"WindowThenRejectedLine",
     {vemra5},
     "hello\n0\n",
     vemra5Output::failureLine(vemra5Output::notANumber, "vemra5") + "window_snapshot: " + vemra5 +
         " ended with exit status 1 before a picture was saved\n",
     1},
    // No window ever appears.
    {"StatusThreeWithoutWindow",
     {shell, "-c", "echo its own words >&2; exit 3"},
     "",
     "its own words\nwindow_snapshot: /bin/sh ended with exit status 3 before a picture was "
     "saved\n",
     3},
    {"StatusZeroIsNoPicture",
     {shell, "-c", "exit 0"},
     "",
     "window_snapshot: /bin/sh ended with exit status 0 before a picture was saved\n",
     1},
    {"Signal",
     {shell, "-c", "kill -TERM $$"},
     "",
     "window_snapshot: /bin/sh ended with signal 15 before a picture was saved\n",
     128 + 15},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class SnapshotOfEndedProgram : public testing::TestWithParam<EndCase> {};

TEST_P(SnapshotOfEndedProgram, SaysSoAndTakesTheProgramsStatus) {
  const EndCase& c = GetParam();
  const std::string png = freshPng(c.name);
  const ProcessResult run = runSnapshot(png, c.input, c.command);
  ASSERT_FALSE(run.timedOut) << "window_snapshot did not end";
  EXPECT_EQ(describe(run.exit), "exit status " + std::to_string(c.status));
  EXPECT_EQ(run.err, c.err);
  EXPECT_FALSE(std::filesystem::exists(png));
}

INSTANTIATE_TEST_SUITE_P(WindowSnapshot, SnapshotOfEndedProgram, testing::ValuesIn(endCases),
                         caseName);

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

TEST(WindowSnapshot, SavesThePaintedWindowAsAnEightHundredSquarePng) {
  const std::string png = freshPng("vemra2");
  const std::string vemra2 = VEMRA2_PROGRAM;
  const ProcessResult run = runSnapshot(png, "", {vemra2});
  ASSERT_FALSE(run.timedOut) << "window_snapshot did not end";
  EXPECT_EQ(describe(run.exit), "exit status 0") << run.err;
  EXPECT_EQ(run.out,
            "window_snapshot: saved the 800x800 window of " + vemra2 + " as " + png + "\n");
  std::ifstream file(png, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove(png);
  // The signature, then the IHDR chunk: its length, its type, the width and the height.
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 16), std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
  EXPECT_EQ(bigEndian(bytes, 16), 800u);
  EXPECT_EQ(bigEndian(bytes, 20), 800u);
}

}  // namespace
