// vemra5's dialogue watched while it waits for its input: on a pseudo-terminal, where standard
// output is buffered by line, and on a pipe, where it is buffered by block.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/recorder/startup_trace.hpp"
#include "tests/support/child_process.hpp"
#include "tests/vemra5/vemra5_output.hpp"

namespace {

using namespace std::chrono_literals;
using vemra5Output::failureLine;

// The recorded vemra5, tracing its calls and making no paint, as a child on `streams`.
ChildProcess startRecorded(Stream streams) {
  ChildOptions options;
  options.environment = {"LC_ALL=C.UTF-8", "GLREC_TRACE=1", "GLREC_PAINTS=0"};
  options.in = options.out = options.err = streams;
  return ChildProcess(VEMRA5_RECORDED_PROGRAM, options);
}

// The read calls the process has completed.
long completedReads(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/io");
  for (std::string field; file >> field;) {
    long value = 0;
    file >> value;
    if (field == "syscr:") return value;
  }
  return -1;
}

// The process sleeps in a read of its standard input.
bool sleepsInStandardInputRead(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::string number, firstArgument;
  file >> number >> firstArgument;
  return number == std::to_string(SYS_read) && firstArgument == "0x0";
}

// Waits until the process sleeps in a read of its standard input begun after more than `reads`
// completed reads, and returns their number. Whatever it wrote before that read has reached its
// descriptor by then.
long waitForNextRead(ChildProcess& child, long reads) {
  const pid_t pid = child.pid();
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < deadline && !child.poll()) {
    // No read completed around the look at the sleeping one: it began after the `before`th.
    const long before = completedReads(pid);
    if (before > reads && sleepsInStandardInputRead(pid) && completedReads(pid) == before) {
      return before;
    }
    std::this_thread::sleep_for(2ms);
  }
  ADD_FAILURE() << "the program ended or never waited for input";
  return -1;
}

// What reaches the descriptor until none comes within `timeout` (0: what it holds now) or the
// writers are gone (a terminal's master then reads EIO).
std::string readWithin(int fd, std::chrono::milliseconds timeout) {
  std::string text;
  for (pollfd ready{fd, POLLIN, 0}; poll(&ready, 1, static_cast<int>(timeout.count())) == 1;) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// The exit status, or -1 for a process that ended otherwise or did not end within a minute.
int exitStatusOf(ChildProcess& child) {
  const std::optional<ChildExit> end = child.waitFor(60s);
  return end ? end->exitStatus : -1;
}

// On a terminal each prompt is on the screen while the program waits for its line, and no
// window exists before both lines are typed.
TEST(Vemra5Terminal, EachPromptShownBeforeItsLineIsTyped) {
  ChildProcess child = startRecorded(Stream::terminal);
  const int master = child.streamEnd(0);
  const long reads = waitForNextRead(child, -1);
  ASSERT_GE(reads, 0);
  EXPECT_EQ(readWithin(master, 0ms), vemra5Output::realPrompt);
  ASSERT_EQ(write(master, "0.51\n", 5), 5);
  ASSERT_GE(waitForNextRead(child, reads), 0);
  EXPECT_EQ(readWithin(master, 0ms), vemra5Output::imagePrompt);
  ASSERT_EQ(write(master, "-0.2\n", 5), 5);
  EXPECT_EQ(readWithin(master, 60s),
            recorder::startupTrace("glutInit 1 [vemra5_recorded] null", "Julia"));
  EXPECT_EQ(exitStatusOf(child), 0);
}

// On a pipe the first prompt stays in the buffer while the program waits for its line, and is
// written when the end of the input ends the process.
TEST(Vemra5Terminal, PipeHoldsThePromptWhileWaiting) {
  ChildProcess child = startRecorded(Stream::pipe);
  ASSERT_GE(waitForNextRead(child, -1), 0);
  EXPECT_EQ(readWithin(child.streamEnd(1), 0ms), "");
  child.closeStreamEnd(0);
  EXPECT_EQ(readWithin(child.streamEnd(1), 60s), vemra5Output::realPrompt);
  EXPECT_EQ(readWithin(child.streamEnd(2), 60s), failureLine(vemra5Output::endOfInput));
  EXPECT_EQ(exitStatusOf(child), 1);
}

}  // namespace
