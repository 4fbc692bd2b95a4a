// The programs' start-up and fatal-error path, each run as a process of its own over the
// recording stand-in (GLREC_TRACE=1 writes every GLUT and GL call to standard output).

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "common/command_line.hpp"
#include "tests/recorder/startup_trace.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/sanitizer.hpp"

namespace {

// A recorded program started as `argv0`, tracing every call and making `paints` paints.
ChildOptions recordedOptions(std::string argv0, int paints, bool withoutProc = false) {
  ChildOptions options;
  options.argv0 = std::move(argv0);
  options.environment = {"GLREC_TRACE=1", "GLREC_PAINTS=" + std::to_string(paints)};
  options.withoutProc = withoutProc;
  return options;
}

// Why a program cannot be run without /proc here, or none when it can.
std::optional<std::string> procCannotBeHidden() {
  if (!procCanBeHidden()) return "this process may not make a mount namespace to hide /proc in";
  if (addressSanitizer) return "AddressSanitizer reads /proc as the program starts";
  return std::nullopt;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

struct StartupCase {
  const char* name;
  std::string argv0;
  std::vector<std::string> arguments;
  std::string glutInit;
  bool withoutProc = false;  // the program sees an empty /proc
};

void PrintTo(const StartupCase& c, std::ostream* out) { *out << c.name; }

const StartupCase startupCases[] = {
    {"WindowsPathWithExtension", "C:\\tools\\vemra4.exe", {}, "glutInit 1 [vemra4.exe] null"},
    {"MixedSeparators", "..\\bin/vemra4", {"a", "b"}, "glutInit 3 [vemra4] [a] [b] null"},
    {"PlainName", "vemra2", {"-display", ":9"}, "glutInit 3 [vemra2] [-display] [:9] null"},
    {"ArgumentsKeptAsGiven",
     "/usr/bin/vemra2",
     {"a b", "", "\xE9"},
     "glutInit 4 [vemra2] [a b] [] [\xE9] null"},
    // The name and the arguments are those the process was started with, /proc or none.
    {"MixedSeparatorsWithoutProc",
     "..\\bin/vemra4",
     {"a", "b"},
     "glutInit 3 [vemra4] [a] [b] null",
     true},
    {"ArgumentsKeptAsGivenWithoutProc",
     "/usr/bin/vemra2",
     {"a b", "", "\xE9"},
     "glutInit 4 [vemra2] [a b] [] [\xE9] null",
     true},
};

class Startup : public testing::TestWithParam<StartupCase> {};

// Exactly these calls in this order, and none other: the stand-in defines no other entry point,
// and with no paint requested no GL call is made at all.
TEST_P(Startup, CallsInOrder) {
  const StartupCase& c = GetParam();
  if (const auto reason = procCannotBeHidden(); c.withoutProc && reason) GTEST_SKIP() << *reason;
  ChildOptions options = recordedOptions(c.argv0, 0, c.withoutProc);
  options.arguments = c.arguments;
  const ProcessResult result = runProcess(VEMRA2_RECORDED_PROGRAM, options);
  EXPECT_EQ(result.exit.exitStatus, 0) << result.err;
  EXPECT_EQ(result.out, recorder::startupTrace(c.glutInit, "Hello World"));
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Startup, Startup, testing::ValuesIn(startupCases), caseName);

TEST(Startup, EveryProgramStartsTheSameWayWithItsTitle) {
  for (const auto& [name, program, title] :
       {std::tuple{"vemra3", VEMRA3_RECORDED_PROGRAM, "Hello World"},
        {"vemra4", VEMRA4_RECORDED_PROGRAM, "Hello World"}}) {
    const ProcessResult result = runProcess(program, recordedOptions(name, 0));
    EXPECT_EQ(result.exit.exitStatus, 0);
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 6u) << name;
    EXPECT_EQ(lines[0], "glutInit 1 [" + std::string(name) + "] null");
    EXPECT_EQ(lines[1], "glutCreateWindow \"" + std::string(title) + "\"");
  }
}

struct FatalCase {
  const char* name;
  std::string argv0;
  std::string programName;
  bool withoutProc = false;  // the program sees an empty /proc
};

void PrintTo(const FatalCase& c, std::ostream* out) { *out << c.name; }

const FatalCase fatalCases[] = {
    {"PlainName", "failing", "failing"},
    {"Directory", "dir/failing", "failing"},
    {"WindowsDirectory", "C:\\tools\\failing.exe", "failing.exe"},
    // A separator in the first position does not count.
    {"LeadingSlashOnly", "/failing", "/failing"},
    {"LeadingBackslashOnly", "\\failing", "\\failing"},
    {"LeadingSlashThenDirectory", "/bin/failing", "failing"},
    {"DirectoryWithoutProc", "dir/failing", "failing", true},
    {"LeadingSlashOnlyWithoutProc", "/failing", "/failing", true},
};

class Fatal : public testing::TestWithParam<FatalCase> {};

// The failure in the first point's color: glClear, glBegin, glEnd, then the line, in that order
// on one pipe (standard output flushed before standard error is written), and status 1.
TEST_P(Fatal, FailureInFirstPaintEndsWithTheLine) {
  const FatalCase& c = GetParam();
  if (const auto reason = procCannotBeHidden(); c.withoutProc && reason) GTEST_SKIP() << *reason;
  ChildOptions options = recordedOptions(c.argv0, 2, c.withoutProc);
  options.err = Stream::asOutput;
  const ProcessResult result = runProcess(FAILING_PLOT_RECORDED_PROGRAM, options);
  EXPECT_EQ(result.exit.exitStatus, 1);
  const std::vector<std::string> lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 10u) << result.out;
  EXPECT_EQ(lines[6], "glClear 0x4000");
  EXPECT_EQ(lines[7], "glBegin 0");
  EXPECT_EQ(lines[8], "glEnd");
  EXPECT_EQ(lines[9], c.programName + ": the color could not be computed");
  EXPECT_EQ(result.out.back(), '\n');
  EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Startup, Fatal, testing::ValuesIn(fatalCases), caseName);

// A standard output whose reader has gone: the flush fails, is ignored, and the process still
// writes its line and ends with status 1 rather than by SIGPIPE.
TEST(Startup, FatalLineSurvivesAClosedStandardOutput) {
  ChildOptions options = recordedOptions("failing", 2);
  options.out = Stream::readerGone;
  const ProcessResult result = runProcess(FAILING_PLOT_RECORDED_PROGRAM, options);
  EXPECT_EQ(result.exit.signal, 0);
  EXPECT_EQ(result.exit.exitStatus, 1);
  EXPECT_EQ(result.err, "failing: the color could not be computed\n");
}

// The command line is kept as a copy: glutInit may rewrite the vector main received, and the
// names must not change with it.
TEST(Startup, CommandLineKeptAsACopy) {
  std::string path = "..\\bin/vemra4", first = "-display", second = ":9";
  char* vector[] = {path.data(), first.data(), second.data(), nullptr};
  keepCommandLine(3, vector);
  vector[1] = second.data();
  vector[2] = nullptr;
  path.assign("rewritten");
  first.assign("rewritten");
  EXPECT_EQ(programName(), "vemra4");
  EXPECT_EQ(programArguments(), (std::vector<std::string>{"-display", ":9"}));
}

struct NameCase {
  const char* path;
  const char* name;
  const char* fatalName;
};

const NameCase nameCases[] = {
    {"vemra4", "vemra4", "vemra4"},
    {"C:\\tools\\vemra4.exe", "vemra4.exe", "vemra4.exe"},
    {"..\\bin/vemra4", "vemra4", "vemra4"},
    {"a/b\\c", "c", "c"},
    {"/vemra5", "vemra5", "/vemra5"},
    {"\\vemra5", "vemra5", "\\vemra5"},
    {"dir/", "", ""},
    {"", "", ""},
};

TEST(Startup, ProgramNameFromPath) {
  for (const NameCase& c : nameCases) {
    EXPECT_EQ(programNameFromPath(c.path), c.name) << c.path;
    EXPECT_EQ(fatalProgramNameFromPath(c.path), c.fatalName) << c.path;
  }
}

// The real programs import exactly these entry points from GLUT and OpenGL.
TEST(Startup, RealProgramsImportOnlyTheirGlutAndGlCalls) {
  const std::set<std::string> expected{"glutInit",      "glutCreateWindow", "glutReshapeWindow",
                                       "glutGetWindow", "glutDisplayFunc",  "glutMainLoop",
                                       "glClear",       "glBegin",          "glEnd",
                                       "glColor3f",     "glVertex3f",       "glFlush"};
  for (const char* program : {VEMRA2_PROGRAM, VEMRA3_PROGRAM, VEMRA4_PROGRAM}) {
    ChildOptions options;
    options.arguments = {"-D", "--undefined-only", program};
    const ProcessResult result = runProcess("/usr/bin/nm", options);
    ASSERT_EQ(result.exit.exitStatus, 0) << result.err;
    std::set<std::string> imported;
    for (const std::string& line : linesOf(result.out)) {
      const std::string symbol = line.substr(line.find_last_of(' ') + 1);
      if (symbol.rfind("gl", 0) == 0) imported.insert(symbol.substr(0, symbol.find('@')));
    }
    EXPECT_EQ(imported, expected) << program;
  }
}

}  // namespace
