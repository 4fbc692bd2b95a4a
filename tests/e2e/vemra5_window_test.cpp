// vemra5 as a person sees it: the real program under freeglut and Mesa on a virtual X server, the
// constant's lines its standard input.

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "common/full_square_axis.hpp"
#include "tests/e2e/point_coverage.hpp"
#include "tests/e2e/program_window.hpp"
#include "tests/e2e/virtual_display.hpp"
#include "tests/e2e/window_events.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"
#include "tests/vemra5/vemra5_output.hpp"
#include "vemra5/eleven_band_palette.hpp"
#include "vemra5/vemra5.hpp"

namespace {

const std::string program = VEMRA5_PROGRAM;
const std::string realPrompt = vemra5Output::realPrompt;
const std::string prompts = realPrompt + vemra5Output::imagePrompt;

// The points in list order as the program computes them for c.
std::vector<PlotPoint> pointsOfConstant(Complex c) {
  return plotPoints(fullSquareAxis(), fullSquareAxis(), [c](float x, float y) {
    return elevenBand::colorD(vemra5::pointCount(c, x, y));
  });
}

struct PaintCase {
  const char* name;
  Stream out;
};

void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }

// A closed standard output is the program's business alone: the window is the same.
const PaintCase paintCases[] = {
    {"OutputToAFile", Stream::file},
    {"OutputClosed", Stream::closed},
};

class Vemra5Window : public testing::TestWithParam<PaintCase> {};

TEST_P(Vemra5Window, PaintsThePlotOfTheTypedConstant) {
  const Complex typed{fromBits(0x3F028F5C), fromBits(0xBE4CCCCD)};
  const PossibleColors possible = possibleColors(pointsOfConstant(typed), 800, 800, edgeTolerance);
  ProgramWindow run(program,
                    {.child = {.input = "0.51\n-0.2\n", .out = GetParam().out}, .title = "Julia"});
  const Picture picture = run.picture(800, 800);
  const PictureVerdict verdict = judgePicture(picture, possible);
  EXPECT_EQ(verdict.wrongPixels, 0u)
      << "pixels in no color the points may give them:" << verdict.firstWrong;
  std::cout << "vemra5: " << verdict.uncertainPixels << " of 640000 pixels may show more than one "
            << "color; " << verdict.tolerancePixels
            << " of them show another color than exact coordinates give\n";
  EXPECT_TRUE(run.picture(800, 800) == picture) << "the picture after an uncovering";
}

INSTANTIATE_TEST_SUITE_P(Vemra5Window, Vemra5Window, testing::ValuesIn(paintCases), caseName);

const std::string notANumber = vemra5Output::failureLine(vemra5Output::notANumber, "vemra5");
const std::string endOfInput = vemra5Output::failureLine(vemra5Output::endOfInput, "vemra5");

struct FailureCase {
  const char* name;
  std::string input;
  Stream in, out, err;
  std::string expectedOut;  // what reaches a standard output or error that is a file
  std::string expectedErr;
  int windows;  // top-level windows created and mapped before the end
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

const FailureCase failureCases[] = {
    // The window opens; the first paint converts the lines and ends the process.
    {"SecondLineNotANumber", "0.51\nhello\n", Stream::file, Stream::file, Stream::file, prompts,
     notANumber, 1},
    // Whatever standard stream is closed, the window's connection is not written to, and the
    // process ends as it does with all of them open.
    {"NotANumberOutputClosed", "0.51\nhello\n", Stream::file, Stream::closed, Stream::file, "",
     notANumber, 1},
    {"NotANumberErrorClosed", "0.51\nhello\n", Stream::file, Stream::file, Stream::closed, prompts,
     "", 1},
    {"NotANumberOutputAndErrorClosed", "0.51\nhello\n", Stream::file, Stream::closed,
     Stream::closed, "", "", 1},
    {"EndOfInputAtTheFirstPrompt", "", Stream::file, Stream::file, Stream::file, realPrompt,
     endOfInput, 0},
    // A closed standard input has nothing to read: the end of the input at the first prompt.
    {"InputClosed", "0.51\n-0.2\n", Stream::closed, Stream::file, Stream::file, realPrompt,
     endOfInput, 0},
};

class Vemra5WindowFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(Vemra5WindowFailure, EndsWithTheLine) {
  const FailureCase& c = GetParam();
  VirtualDisplay display;
  watchTopLevelWindows(display.connection());
  ChildOptions options;
  options.input = c.input;
  options.in = c.in;
  options.out = c.out;
  options.err = c.err;
  options.environment = {"DISPLAY=" + display.name()};
  // A deadline for a program that hangs, not a measure of its speed: it ends within a second.
  const ProcessResult run = runProcess(program, options, std::chrono::seconds(20));
  ASSERT_FALSE(run.timedOut) << "the program did not end";
  EXPECT_EQ(describe(run.exit), "exit status 1");
  EXPECT_EQ(run.out, c.expectedOut);
  EXPECT_EQ(run.err, c.expectedErr);
  const TopLevelWindows windows = collectTopLevelWindows(display.connection());
  EXPECT_EQ(windows.created, c.windows);
  EXPECT_EQ(windows.mapped, c.windows);
}

INSTANTIATE_TEST_SUITE_P(Vemra5Window, Vemra5WindowFailure, testing::ValuesIn(failureCases),
                         caseName);

}  // namespace
