// vemra5 as a process of its own over the recording stand-in, its standard input a pipe, a file or
// a socket that the test keeps: once the program has ended, the next reader finds every byte
// after the second line's LF, whether the constant was a number or not.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"
#include "tests/vemra5/input_feed.hpp"
#include "tests/vemra5/vemra5_output.hpp"

namespace {

const std::string notANumber = vemra5Output::failureLine(vemra5Output::notANumber);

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
  ChildOptions options;
  options.in = Stream::given;
  options.inputFd = feed.reader;
  options.environment = {"LC_ALL=C.UTF-8", "GLREC_TRACE=0", "GLREC_PAINTS=1"};
  const ProcessResult ended = runProcess(VEMRA5_RECORDED_PROGRAM, options);
  EXPECT_EQ(ended.exit.exitStatus, c.exitStatus);
  EXPECT_EQ(ended.err, c.err);
  if (c.kind == FeedKind::file) {
    // The program's standard input shares this descriptor's offset.
    EXPECT_EQ(lseek(feed.reader, 0, SEEK_CUR), static_cast<off_t>(c.input.size() - c.rest.size()));
  }
  const std::string rest = feed.rest();
  EXPECT_EQ(rest.size(), c.rest.size());
  EXPECT_TRUE(rest == c.rest) << "the rest differs";
}

INSTANTIATE_TEST_SUITE_P(Vemra5, StandardInput, testing::ValuesIn(inputCases), caseName);

}  // namespace
