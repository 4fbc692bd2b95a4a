// Lines read in this process from a file standing in for standard input, in a given locale.

#include "vemra5/console.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

constexpr char endOfInput[] = "standard input: end of input reached while reading a line";
constexpr char invalidInput[] = "standard input: invalid byte sequence";

struct LineCase {
  const char* name;
  const char* locale;
  std::string input;
  std::vector<std::u32string> lines;  // the lines read before the read that fails
  const char* failure;                // the message of that read
};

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
};

class ConsoleLine : public testing::TestWithParam<LineCase> {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, GetParam().locale), nullptr) << GetParam().locale;
  }
  void TearDown() override { std::setlocale(LC_CTYPE, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST_P(ConsoleLine, LinesThenFailure) {
  const LineCase& c = GetParam();
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(std::tmpfile(), std::fclose);
  ASSERT_NE(input, nullptr);
  ASSERT_EQ(std::fwrite(c.input.data(), 1, c.input.size(), input.get()), c.input.size());
  std::rewind(input.get());
  for (const std::u32string& expected : c.lines) {
    EXPECT_EQ(vemra5::readLine(input.get()), expected);
  }
  try {
    const std::u32string line = vemra5::readLine(input.get());
    ADD_FAILURE() << "one line too many, of " << line.size() << " characters";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), c.failure);
  }
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleLine, testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
