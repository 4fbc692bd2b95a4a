// Lines read in this process from a file, a pipe, a socket or a terminal standing in for standard
// input, in a given locale, and what each leaves for the next reader.

#include "vemra5/console.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/case_name.hpp"
#include "tests/vemra5/input_feed.hpp"
#include "tests/vemra5/vemra5_output.hpp"

namespace {

using namespace std::string_literals;
using vemra5Output::endOfInput;
using vemra5Output::invalidInput;

struct LineCase {
  const char* name;
  const char* locale;
  std::string input;
  std::vector<std::u32string> lines;  // the lines read before the read that fails
  const char* failure;                // the message of that read
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

// What glibc's C locale cannot decode comes as U+DF00 + byte: each byte one character.
std::u32string plainBytes(std::initializer_list<char32_t> bytes) {
  std::u32string text;
  for (const char32_t byte : bytes) text.push_back(0xDF00 + byte);
  return text;
}

const LineCase lineCases[] = {
    {"LfEndsLines", "C.UTF-8", "0.51\n-0.2\n", {U"0.51", U"-0.2"}, endOfInput},
    {"CrLfEndsLines", "C.UTF-8", "0.51\r\n-0.2\r\n", {U"0.51", U"-0.2"}, endOfInput},
    {"CrCrLfKeepsOneCr", "C.UTF-8", "0.51\r\r\n", {U"0.51\r"}, endOfInput},
    {"LastLineWithoutLf", "C.UTF-8", "0.51\n-0.2", {U"0.51", U"-0.2"}, endOfInput},
    {"CrBeforeEndOfInputStays", "C.UTF-8", "0.51\n-0.2\r", {U"0.51", U"-0.2\r"}, endOfInput},
    {"CrInsideStays", "C.UTF-8", "a\rb\r\n\r", {U"a\rb", U"\r"}, endOfInput},
    {"EmptyLines", "C.UTF-8", "\n\r\n", {U"", U""}, endOfInput},
    {"EmptyInput", "C.UTF-8", "", {}, endOfInput},
    {"WhiteSpaceKept", "C.UTF-8", " \t0.51 \n", {U" \t0.51 "}, endOfInput},
    {"NulByteIsACharacter", "C.UTF-8", "a\0b\n"s, {U"a\0b"s}, endOfInput},
    {"Utf8Decoded",
     "C.UTF-8",
     "\xC2\xA0"
     "0.51\xE3\x80\x80\xF0\x9F\x98\x80\n",
     {U"\u00A00.51\u3000\U0001F600"},
     endOfInput},
    {"InvalidByte", "C.UTF-8", "\xFF\n", {}, invalidInput},
    {"InvalidAfterAGoodLine", "C.UTF-8", "0.51\n-0.2\xFF\n", {U"0.51"}, invalidInput},
    {"ContinuationByteAlone", "C.UTF-8", "\x80", {}, invalidInput},
    {"SequenceCutByLf", "C.UTF-8", "\xC3\n-0.2\n", {}, invalidInput},
    {"SequenceCutByEndOfInput", "C.UTF-8", "0.51\n0.5\xE3\x80", {U"0.51"}, invalidInput},
    {"EncodedSurrogate", "C.UTF-8", "\xED\xA0\x80\n", {}, invalidInput},
    {"OverlongEncoding", "C.UTF-8", "\xC0\xAF\n", {}, invalidInput},
    {"CLocaleAscii", "C", "0.51\r\n-0.2", {U"0.51", U"-0.2"}, endOfInput},
    {"CLocaleHighBytes",
     "C",
     "\xE9\xA0\r\n\x80\xFF",
     {plainBytes({0xE9, 0xA0}), plainBytes({0x80, 0xFF})},
     endOfInput},
    // A default pipe holds 65,536 bytes: here the second LF is the last of them.
    {"SecondLfEndsAPipeBuffer",
     "C.UTF-8",
     "0.51\n" + std::string(65530, '7') + "\nTHIRD\n",
     {U"0.51", std::u32string(65530, U'7'), U"THIRD"},
     endOfInput},
    {"SecondLineLongerThanAPipe",
     "C.UTF-8",
     "0.51\n" + std::string(1 << 20, '7') + "\nTHIRD\n",
     {U"0.51", std::u32string(1 << 20, U'7'), U"THIRD"},
     endOfInput},
    {"RestLongerThanAPipe",
     "C.UTF-8",
     "0.51\n-0.2\n" + std::string(200000, 'x') + "\n",
     {U"0.51", U"-0.2", std::u32string(200000, U'x')},
     endOfInput},
    // Bytes 65,536 and 65,537 make one character.
    {"CharacterAcrossTheBlockEnd",
     "C.UTF-8",
     std::string(65535, '7') + "\xC3\xA9\n-0.2\n",
     {std::u32string(65535, U'7') + U"\u00E9", U"-0.2"},
     endOfInput},
};

// Equal texts, or where they first differ: a line may be a million characters long.
template <typename Text>
testing::AssertionResult sameText(const Text& actual, const Text& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  const auto [differs, unused] =
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  return testing::AssertionFailure()
         << actual.size() << " characters where " << expected.size()
         << " were expected, the first difference at " << (differs - actual.begin());
}

// The input after its first `count` LFs, or nothing when it has fewer.
std::string afterLineEnds(const std::string& input, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t lineEnd = input.find('\n', at);
    if (lineEnd == std::string::npos) return "";
    at = lineEnd + 1;
  }
  return input.substr(at);
}

using FeedCase = std::tuple<LineCase, FeedKind>;

class ConsoleLine : public testing::TestWithParam<FeedCase> {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_CTYPE, nullptr);
    const char* locale = std::get<0>(GetParam()).locale;
    ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale;
  }
  void TearDown() override { std::setlocale(LC_CTYPE, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_P(ConsoleLine, LinesThenFailure) {
  const auto& [c, kind] = GetParam();
  InputFeed feed(kind, c.input);
  for (const std::u32string& expected : c.lines) {
    EXPECT_TRUE(sameText(vemra5::readLine(feed.reader), expected));
  }
  try {
    const std::u32string line = vemra5::readLine(feed.reader);
    ADD_FAILURE() << "one line too many, of " << line.size() << " characters";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), c.failure);
  }
}

// The program reads two lines: every byte after the second LF stays for the next reader.
TEST_P(ConsoleLine, FirstTwoLinesLeaveTheRest) {
  const auto& [c, kind] = GetParam();
  InputFeed feed(kind, c.input);
  const std::size_t count = std::min<std::size_t>(c.lines.size(), 2);
  for (std::size_t i = 0; i < count; ++i) {
    ASSERT_TRUE(sameText(vemra5::readLine(feed.reader), c.lines[i]));
  }
  EXPECT_TRUE(sameText(feed.rest(), afterLineEnds(c.input, count)));
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleLine,
                         testing::Combine(testing::ValuesIn(lineCases),
                                          testing::Values(FeedKind::file, FeedKind::pipe,
                                                          FeedKind::socket)),
                         caseName);

struct WaitCase {
  const char* name;
  FeedKind kind;
  bool nonBlocking;  // the descriptor has O_NONBLOCK: reads find nothing rather than wait
  bool interrupted;  // a signal whose handler does not restart calls comes during the wait
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

const WaitCase waitCases[] = {
    {"NonBlockingPipe", FeedKind::pipe, true, false},
    {"NonBlockingSocket", FeedKind::socket, true, false},
    {"InterruptedPipe", FeedKind::pipe, false, true},
    {"InterruptedSocket", FeedKind::socket, false, true},
    {"InterruptedNonBlockingPipe", FeedKind::pipe, true, true},
};

void ignoreSignal(int) {}

class ConsoleWait : public testing::TestWithParam<WaitCase> {
 protected:
  void SetUp() override {
    struct sigaction action {};
    action.sa_handler = ignoreSignal;  // and no SA_RESTART: a waiting call fails with EINTR
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &action, &saved_), 0);
  }
  void TearDown() override { sigaction(SIGUSR1, &saved_, nullptr); }

 private:
  struct sigaction saved_ {};
};

// Input that comes only while the reader waits for it is a line, not the end of the input.
TEST_P(ConsoleWait, LineThatComesLaterIsRead) {
  using namespace std::chrono_literals;
  const WaitCase& c = GetParam();
  const pthread_t readingThread = pthread_self();
  InputFeed feed(c.kind, "0.51\nTHIRD\n", [&c, readingThread] {
    std::this_thread::sleep_for(100ms);
    if (c.interrupted) {
      pthread_kill(readingThread, SIGUSR1);
      std::this_thread::sleep_for(100ms);
    }
  });
  if (c.nonBlocking) {
    ASSERT_EQ(fcntl(feed.reader, F_SETFL, fcntl(feed.reader, F_GETFL) | O_NONBLOCK), 0);
  }
  EXPECT_EQ(vemra5::readLine(feed.reader), U"0.51");
  ASSERT_EQ(fcntl(feed.reader, F_SETFL, fcntl(feed.reader, F_GETFL) & ~O_NONBLOCK), 0);
  EXPECT_EQ(feed.rest(), "THIRD\n");
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleWait, testing::ValuesIn(waitCases), caseName);

// A terminal in raw mode hands over all it holds at once: the lines after the second stay in it.
TEST(ConsoleTerminal, RawTerminalKeepsTheRest) {
  int master = -1, terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  termios settings;
  ASSERT_EQ(tcgetattr(terminal, &settings), 0);
  cfmakeraw(&settings);
  // A read that finds nothing for ten seconds returns 0: a reader that took too much fails at the
  // end of the input instead of waiting for ever.
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 100;
  ASSERT_EQ(tcsetattr(terminal, TCSANOW, &settings), 0);
  const std::string input = "0.51\r\n-0.2\nTHIRD\r\nFOURTH\n";
  ASSERT_EQ(write(master, input.data(), input.size()), static_cast<ssize_t>(input.size()));

  EXPECT_EQ(vemra5::readLine(terminal), U"0.51");
  EXPECT_EQ(vemra5::readLine(terminal), U"-0.2");
  const std::string expected = "THIRD\r\nFOURTH\n";
  std::string rest;
  for (pollfd ready{terminal, POLLIN, 0};
       rest.size() < expected.size() && poll(&ready, 1, 10000) == 1;) {
    char buffer[64];
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;
    rest.append(buffer, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(rest, expected);
  close(terminal);
  close(master);
}

}  // namespace
