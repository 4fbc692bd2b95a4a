// vemra5's dialogue and failures as a process of its own over the recording stand-in: standard
// input, output and error are pipes, GLREC_TRACE=1 writes every GLUT and GL call to standard
// output and GLREC_PAINTS sets how many paints the loop makes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/recorder/startup_trace.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/sanitizer.hpp"
#include "tests/vemra5/vemra5_output.hpp"

namespace {

using vemra5Output::failureLine;

const std::string prompts[] = {vemra5Output::realPrompt, vemra5Output::imagePrompt};
const std::string startup = recorder::startupTrace("glutInit 1 [vemra5_recorded] null", "Julia");
// The first point's primitive, closed when its color fails; no glFlush follows.
const std::string failedPaint = "glClear 0x4000\nglBegin 0\nglEnd\n";

const std::string endOfInput = failureLine(vemra5Output::endOfInput);
const std::string invalidInput = failureLine(vemra5Output::invalidInput);
const std::string notANumber = failureLine(vemra5Output::notANumber);

ChildOptions optionsFor(std::string input, std::string locale, int paints, bool trace) {
  ChildOptions options;
  options.input = std::move(input);
  options.environment = {"LC_ALL=" + locale, "GLREC_PAINTS=" + std::to_string(paints),
                         trace ? "GLREC_TRACE=1" : "GLREC_TRACE=0"};
  return options;
}

struct DialogueCase {
  const char* name;
  std::string input;
  const char* locale;
  int paints;
  bool trace;  // off where a whole plot is painted: it would trace four million calls
  std::string out;
  std::string err;
  int exitStatus;
};

void PrintTo(const DialogueCase& c, std::ostream* out) { *out << c.name; }

const DialogueCase dialogueCases[] = {
    // Without a paint the lines are never converted: text that is not a number does not fail.
    {"BothLines", "0.51\n-0.2\n", "C.UTF-8", 0, true, prompts[0] + prompts[1] + startup, "", 0},
    {"NoPaintNoConversion", "hello\nworld\n", "C.UTF-8", 0, true, prompts[0] + prompts[1] + startup,
     "", 0},
    {"EmptyInput", "", "C.UTF-8", 2, true, prompts[0], endOfInput, 1},
    {"EndAfterFirstLine", "0.51\n", "C.UTF-8", 2, true, prompts[0] + prompts[1], endOfInput, 1},
    {"EndAfterFirstLineWithoutLf", "0.51", "C.UTF-8", 2, true, prompts[0] + prompts[1], endOfInput,
     1},
    {"InvalidFirstLine", "\xFF\n-0.2\n", "C.UTF-8", 2, true, prompts[0], invalidInput, 1},
    {"InvalidSecondLine", "0.51\n\xC3(\n", "C.UTF-8", 2, true, prompts[0] + prompts[1],
     invalidInput, 1},
    {"SecondLineNotANumber", "0.51\nhello\n", "C.UTF-8", 2, true,
     prompts[0] + prompts[1] + startup + failedPaint, notANumber, 1},
    {"FirstLineNotANumber", "hello\n-0.2\n", "C.UTF-8", 2, true,
     prompts[0] + prompts[1] + startup + failedPaint, notANumber, 1},
    {"EmptySecondLine", "0.51\n\n", "C.UTF-8", 2, true,
     prompts[0] + prompts[1] + startup + failedPaint, notANumber, 1},
    // The C locale takes every byte as a character, and none of 0x80..0xFF is white space.
    {"CLocaleHighByteLine", "0.51\n\xA0-0.2\n", "C", 2, true,
     prompts[0] + prompts[1] + startup + failedPaint, notANumber, 1},
    {"Utf8NoBreakSpaceIsWhiteSpace", "0.51\n\xC2\xA0-0.2\xE3\x80\x80\n", "C.UTF-8", 1, false,
     prompts[0] + prompts[1], "", 0},
    {"LfLinesPainted", "0.51\n-0.2\n", "C.UTF-8", 2, false, prompts[0] + prompts[1], "", 0},
    {"CrLfLinesPainted", "0.51\r\n-0.2\r\n", "C.UTF-8", 1, false, prompts[0] + prompts[1], "", 0},
    {"CrCrLfLinesPainted", "0.51\r\r\n-0.2\r\r\n", "C.UTF-8", 1, false, prompts[0] + prompts[1], "",
     0},
    {"LastLineWithoutLfPainted", "0.51\n-0.2", "C.UTF-8", 1, false, prompts[0] + prompts[1], "", 0},
    {"CrBeforeEndOfInputPainted", "0.51\n-0.2\r", "C.UTF-8", 1, false, prompts[0] + prompts[1], "",
     0},
    {"LinesAfterTheSecondUnread", "0.51\n-0.2\nhello\n", "C.UTF-8", 1, false,
     prompts[0] + prompts[1], "", 0},
};

class Dialogue : public testing::TestWithParam<DialogueCase> {};

TEST_P(Dialogue, OutputErrorAndStatus) {
  const DialogueCase& c = GetParam();
  const ProcessResult result =
      runProcess(VEMRA5_RECORDED_PROGRAM, optionsFor(c.input, c.locale, c.paints, c.trace));
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exit.signal, 0);
  EXPECT_EQ(result.exit.exitStatus, c.exitStatus);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Vemra5, Dialogue, testing::ValuesIn(dialogueCases), caseName);

// On one pipe the prompts and the calls, held in standard output's buffer, come before the line
// on standard error: the failure flushes standard output first.
TEST(Vemra5Failure, StandardOutputFlushedBeforeTheLine) {
  ChildOptions options = optionsFor("0.51\nhello\n", "C.UTF-8", 2, true);
  options.err = Stream::asOutput;
  const ProcessResult result = runProcess(VEMRA5_RECORDED_PROGRAM, options);
  EXPECT_EQ(result.exit.exitStatus, 1);
  EXPECT_EQ(result.out, prompts[0] + prompts[1] + startup + failedPaint + notANumber);
}

// Standard output redirected to a file receives both prompts, each ending in CR LF.
TEST(Vemra5Failure, RedirectedFileReceivesBothPrompts) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                     ("vemra5_prompts_" + std::to_string(getpid()) + ".txt");
  ChildOptions options = optionsFor("0.51\nhello\n", "C.UTF-8", 2, false);
  options.arguments = {"-c", "exec \"$0\" > \"$1\"", VEMRA5_RECORDED_PROGRAM, file.string()};
  const ProcessResult result = runProcess("/bin/sh", options);
  EXPECT_EQ(result.exit.exitStatus, 1);
  EXPECT_EQ(result.err, notANumber);
  std::ifstream stream(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(stream), {}};
  std::filesystem::remove(file);
  EXPECT_EQ(text, prompts[0] + prompts[1]);
}

// A standard output whose reader has gone does not end the process by SIGPIPE: it still writes
// its line and ends with status 1, at a prompt as in the paint.
TEST(Vemra5Failure, ClosedStandardOutput) {
  for (const auto& [input, line] : {std::pair{"", endOfInput}, {"0.51\nhello\n", notANumber}}) {
    ChildOptions options = optionsFor(input, "C.UTF-8", 2, true);
    options.out = Stream::readerGone;
    const ProcessResult result = runProcess(VEMRA5_RECORDED_PROGRAM, options);
    EXPECT_EQ(result.exit.signal, 0) << line;
    EXPECT_EQ(result.exit.exitStatus, 1) << line;
    EXPECT_EQ(result.err, line);
  }
}

// The name in the line is the last component of the path the program was started by.
TEST(Vemra5Failure, ProgramNameFromTheStartingPath) {
  ChildOptions options = optionsFor("", "C.UTF-8", 0, false);
  options.argv0 = "some/dir/julia.bin";
  const ProcessResult result = runProcess(VEMRA5_RECORDED_PROGRAM, options);
  EXPECT_EQ(result.exit.exitStatus, 1);
  EXPECT_EQ(result.err, failureLine(vemra5Output::endOfInput, "julia.bin"));
}

// A line longer than the memory allowed ends the process with a line and status 1, not abort.
TEST(Vemra5Failure, LineBeyondTheMemoryLimit) {
  if (addressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer cannot run under a limit of the address space";
  }
  // 40 million characters need 160 MB as UTF-32, beyond the 128 MB allowed.
  ChildOptions options = optionsFor(std::string(40'000'000, '1'), "C.UTF-8", 0, false);
  options.arguments = {"--as=" + std::to_string(128 << 20), VEMRA5_RECORDED_PROGRAM};
  const ProcessResult result = runProcess("/usr/bin/prlimit", options);
  EXPECT_EQ(result.exit.signal, 0);
  EXPECT_EQ(result.exit.exitStatus, 1);
  EXPECT_EQ(result.err, failureLine(vemra5Output::lineTooLong));
}

}  // namespace
