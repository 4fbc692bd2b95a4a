// vemra5 as a process of its own over the recording stand-in, its standard input a pipe, a file or
// a socket that the test keeps: once the program has ended, the next reader finds every byte
// after the second line's LF, whether the constant was a number or not.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/subprocess.hpp"
#include "tests/vemra5/input_feed.hpp"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// ---- Local helper. runProcess gives the child a pipe of its own as standard input; these tests
// need the child to read a descriptor that the test keeps. Fold this into the shared process
// facility once it can hand a child such a descriptor. ----

struct Ended {
  int exitStatus = -1;  // -1 when ended by a signal or killed after the deadline
  std::string err;
};

// This process's environment with the given "NAME=value" settings in place of its own values.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    bool replaced = false;
    for (const std::string& setting : settings) {
      replaced = replaced ||
                 text.compare(0, setting.find('=') + 1, setting, 0, setting.find('=') + 1) == 0;
    }
    if (!replaced) entries.push_back(text);
  }
  entries.insert(entries.end(), settings.begin(), settings.end());
  return entries;
}

// Runs the program with `input` as its standard input and standard output discarded, and
// collects its standard error and exit status; a program still running after two minutes is
// killed.
Ended runWithInput(const std::string& path, int input, const std::vector<std::string>& settings) {
  std::string errName = testing::TempDir() + "vemra5_err_XXXXXX";
  const int errFile = mkostemp(errName.data(), O_CLOEXEC);
  if (errFile < 0) return {};
  unlink(errName.c_str());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errFile, STDERR_FILENO);
  std::vector<std::string> environment = environmentWith(settings);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string argv0 = path;
  char* argv[] = {argv0.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);

  Ended ended;
  if (spawned == 0) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(2ms);
    }
    if (WIFEXITED(status)) ended.exitStatus = WEXITSTATUS(status);
    lseek(errFile, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n; (n = read(errFile, buffer, sizeof buffer)) > 0;) {
      ended.err.append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(errFile);
  return ended;
}

// ---- End of the local helper. ----

const std::string notANumber = "vemra5_recorded: the text could not be read as a number\n";

struct InputCase {
  const char* name;
  FeedKind kind;
  std::string input;
  int exitStatus;
  std::string err;
  std::string rest;  // what the next reader finds
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

// 65,530 sevens make a number too large for a single: +inf, a constant like any other.
const std::string sevensToThePipeBufferEnd(65530, '7');
const std::string millionSevens(1 << 20, '7');
const std::string restLongerThanAPipe = std::string(200000, 'x') + "\n";

const InputCase inputCases[] = {
    {"GoodConstantPipe", FeedKind::pipe, "0.51\n-0.2\nTHIRD\n", 0, "", "THIRD\n"},
    {"GoodConstantFile", FeedKind::file, "0.51\n-0.2\nTHIRD\n", 0, "", "THIRD\n"},
    {"GoodConstantSocket", FeedKind::socket, "0.51\n-0.2\nTHIRD\n", 0, "", "THIRD\n"},
    {"FailingConstantPipe", FeedKind::pipe, "0.51\nhello\nTHIRD\n", 1, notANumber, "THIRD\n"},
    {"FailingConstantFile", FeedKind::file, "0.51\nhello\nTHIRD\n", 1, notANumber, "THIRD\n"},
    {"FailingConstantSocket", FeedKind::socket, "0.51\nhello\nTHIRD\n", 1, notANumber, "THIRD\n"},
    {"CrLfLinesPipe", FeedKind::pipe, "0.51\r\n-0.2\r\nTHIRD\r\n", 0, "", "THIRD\r\n"},
    {"LastLineWithoutLfPipe", FeedKind::pipe, "0.51\n-0.2", 0, "", ""},
    {"LastLineWithoutLfFile", FeedKind::file, "0.51\n-0.2", 0, "", ""},
    // The second LF is the 65,536th byte, the last that a default pipe holds.
    {"SecondLfEndsAPipeBufferPipe", FeedKind::pipe,
     "0.51\n" + sevensToThePipeBufferEnd + "\nTHIRD\n", 0, "", "THIRD\n"},
    {"SecondLfEndsAPipeBufferFile", FeedKind::file,
     "0.51\n" + sevensToThePipeBufferEnd + "\nTHIRD\n", 0, "", "THIRD\n"},
    // The writer waits while the program reads.
    {"SecondLineLongerThanAPipePipe", FeedKind::pipe, "0.51\n" + millionSevens + "\nTHIRD\n", 0, "",
     "THIRD\n"},
    {"SecondLineLongerThanAPipeFile", FeedKind::file, "0.51\n" + millionSevens + "\nTHIRD\n", 0, "",
     "THIRD\n"},
    {"SecondLineLongerThanAPipeSocket", FeedKind::socket, "0.51\n" + millionSevens + "\nTHIRD\n", 0,
     "", "THIRD\n"},
    // The writer still waits when the program ends: the test reads the rest.
    {"RestLongerThanAPipePipe", FeedKind::pipe, "0.51\n-0.2\n" + restLongerThanAPipe, 0, "",
     restLongerThanAPipe},
};

class StandardInput : public testing::TestWithParam<InputCase> {};

TEST_P(StandardInput, NextReaderFindsEveryByteAfterTheSecondLine) {
  const InputCase& c = GetParam();
  InputFeed feed(c.kind, c.input);
  const Ended ended = runWithInput(binaryDirectory() + "/vemra5_recorded", feed.reader,
                                   {"LC_ALL=C.UTF-8", "GLREC_TRACE=0", "GLREC_PAINTS=1"});
  EXPECT_EQ(ended.exitStatus, c.exitStatus);
  EXPECT_EQ(ended.err, c.err);
  if (c.kind == FeedKind::file) {
    // The program's standard input shares this descriptor's offset.
    EXPECT_EQ(lseek(feed.reader, 0, SEEK_CUR), static_cast<off_t>(c.input.size() - c.rest.size()));
  }
  const std::string rest = feed.rest();
  EXPECT_EQ(rest.size(), c.rest.size());
  EXPECT_TRUE(rest == c.rest) << "the rest differs";
}

INSTANTIATE_TEST_SUITE_P(Vemra5, StandardInput, testing::ValuesIn(inputCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
