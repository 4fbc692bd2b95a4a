// What a child started by the tests gets: its environment under a hostile inherited one, its
// standard descriptors as asked, and its own empty /proc.

#include "tests/support/child_process.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/case_name.hpp"

namespace {

struct Variable {
  const char* name;
  const char* inherited;  // in this process's environment; nullptr: not there
  const char* set;        // by the test for the child; nullptr: not set
  const char* child;      // what the child gets; nullptr: nothing
};

void PrintTo(const Variable& c, std::ostream* out) { *out << c.name; }

const Variable variables[] = {
    // What the test sets replaces what it inherits.
    {"LC_ALL", "C", "C.UTF-8", "C.UTF-8"},
    {"GLREC_PAINTS", "7", "0", "0"},
    // What steers the programs comes only from the test.
    {"LANG", "xx_YY.BOGUS", nullptr, nullptr},
    {"LANGUAGE", "xx", nullptr, nullptr},
    {"LC_NUMERIC", "de_DE.UTF-8", nullptr, nullptr},
    {"GLREC_TRACE", "1", nullptr, nullptr},
    {"DISPLAY", ":99", nullptr, nullptr},
    {"XAUTHORITY", "/nonexistent/Xauthority", nullptr, nullptr},
    // The rest passes through, the sanitizers' options among it.
    {"ASAN_OPTIONS", "detect_leaks=0", nullptr, "detect_leaks=0"},
    {"UBSAN_OPTIONS", "print_stacktrace=1", nullptr, "print_stacktrace=1"},
    {"VEMRA_UNRELATED", "kept", nullptr, "kept"},
    {"VEMRA_SET_ONLY", nullptr, "given", "given"},
};

// Every variable of the table as this process inherits it, for the life of the object.
class HostileEnvironment {
 public:
  HostileEnvironment() {
    for (const Variable& variable : variables) {
      const char* old = std::getenv(variable.name);
      saved_.push_back(old != nullptr ? std::optional<std::string>(old) : std::nullopt);
      if (variable.inherited != nullptr) {
        setenv(variable.name, variable.inherited, 1);
      } else {
        unsetenv(variable.name);
      }
    }
  }
  ~HostileEnvironment() {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(variables[i].name, saved_[i]->c_str(), 1);
      } else {
        unsetenv(variables[i].name);
      }
    }
  }
  HostileEnvironment(const HostileEnvironment&) = delete;
  HostileEnvironment& operator=(const HostileEnvironment&) = delete;

 private:
  std::vector<std::optional<std::string>> saved_;
};

class ChildEnvironment : public testing::TestWithParam<Variable> {};

// The child's entries of the variable's name, in the order the child has them.
TEST_P(ChildEnvironment, EntriesOfTheName) {
  const Variable& variable = GetParam();
  ChildOptions options;
  for (const Variable& other : variables) {
    if (other.set != nullptr)
      options.environment.push_back(std::string(other.name) + "=" + other.set);
  }
  std::string text;
  {
    const HostileEnvironment hostile;
    const ProcessResult result = runProcess("/usr/bin/env", options);
    ASSERT_EQ(result.exit.exitStatus, 0) << result.err;
    text = result.out;
  }
  std::vector<std::string> entries;
  std::istringstream lines(text);
  const std::string prefix = std::string(variable.name) + "=";
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(prefix)) entries.push_back(line);
  }
  const std::vector<std::string> expected = variable.child != nullptr
                                                ? std::vector<std::string>{prefix + variable.child}
                                                : std::vector<std::string>{};
  EXPECT_EQ(entries, expected);
}

INSTANTIATE_TEST_SUITE_P(ChildProcess, ChildEnvironment, testing::ValuesIn(variables), caseName);

struct StreamCase {
  const char* name;
  Stream in, out, err;
  int open;  // bit n: descriptor n is open in the child
};

void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

const StreamCase streamCases[] = {
    {"AllFiles", Stream::file, Stream::file, Stream::file, 0b111},
    {"InputClosed", Stream::closed, Stream::file, Stream::file, 0b110},
    {"OutputClosed", Stream::file, Stream::closed, Stream::file, 0b101},
    {"ErrorClosed", Stream::file, Stream::file, Stream::closed, 0b011},
    {"ErrorAsClosedOutput", Stream::file, Stream::closed, Stream::asOutput, 0b001},
    {"AllClosed", Stream::closed, Stream::closed, Stream::closed, 0},
};

class ChildStreams : public testing::TestWithParam<StreamCase> {};

// The shell looks at its own descriptors without opening any and says which are open by its exit
// status.
TEST_P(ChildStreams, OpenExactlyAsAsked) {
  const StreamCase& c = GetParam();
  ChildOptions options;
  options.arguments = {"-c",
                       "s=0; for n in 0 1 2; do [ -e /proc/$$/fd/$n ] && s=$((s | 1 << n)); done; "
                       "exit $s"};
  options.in = c.in;
  options.out = c.out;
  options.err = c.err;
  EXPECT_EQ(runProcess("/bin/sh", options).exit.exitStatus, c.open);
}

INSTANTIATE_TEST_SUITE_P(ChildProcess, ChildStreams, testing::ValuesIn(streamCases), caseName);

TEST(ChildProcess, WithoutProcSeesAnEmptyProc) {
  if (!procCanBeHidden()) GTEST_SKIP() << "this process may not make a mount namespace";
  ChildOptions options;
  options.arguments = {"-c", "ls -A /proc; test -e /proc/self/cmdline"};
  options.withoutProc = true;
  const ProcessResult hidden = runProcess("/bin/sh", options);
  EXPECT_EQ(hidden.exit.exitStatus, 1);
  EXPECT_EQ(hidden.out, "");
  options.withoutProc = false;
  EXPECT_EQ(runProcess("/bin/sh", options).exit.exitStatus, 0)
      << "this process's /proc is still there";
}

}  // namespace
