#include "vemra5/console.hpp"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cwchar>
#include <new>
#include <stdexcept>

// A decoded wchar_t is the character's Unicode code point only where the C library says so
// (glibc: UCS-4).
#if !defined(__STDC_ISO_10646__)
#error "wchar_t must hold Unicode code points"
#endif
static_assert(sizeof(wchar_t) == 4);

namespace vemra5 {

namespace {

constexpr char endOfInputMessage[] = "standard input: end of input reached while reading a line";
constexpr char invalidInputMessage[] = "standard input: invalid byte sequence";
constexpr char lineTooLongMessage[] = "standard input: line too long to be held in memory";

// The locale and the buffering of standard output are settled once, before the console's first
// byte goes out or comes in: setvbuf must precede every other use of the stream.
void prepareConsole() {
  static const bool prepared = [] {
    std::setlocale(LC_CTYPE, "");
    std::setvbuf(stdout, nullptr, isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, BUFSIZ);
    return true;
  }();
  static_cast<void>(prepared);
}

// glibc's C and POSIX locales reject every byte from 0x80 up, though POSIX makes every byte a
// character there. In them such a byte becomes a code point of its own in the lone-surrogate
// range U+DF80..U+DFFF: the line is read whole, and the byte is never a digit, letter or white
// space of a number.
bool bytesAreCharacters() { return std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968"; }

}  // namespace

void writeConsoleLine(std::string_view text) {
  prepareConsole();
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputs("\r\n", stdout);
}

std::u32string readLine(std::FILE* input) {
  const bool plainBytes = bytesAreCharacters();
  std::u32string line;
  std::mbstate_t state{};
  // A read error ends the input as its end does: no further byte can come.
  for (int byte; (byte = std::getc(input)) != EOF;) {
    const char octet = static_cast<char>(byte);
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, &octet, 1, &state);
    if (used == static_cast<std::size_t>(-2)) continue;  // a character of several bytes goes on
    if (used == static_cast<std::size_t>(-1)) {
      if (!plainBytes) throw std::runtime_error(invalidInputMessage);
      state = std::mbstate_t{};
      line.push_back(static_cast<char32_t>(0xDF00 + byte));
      continue;
    }
    const auto character = static_cast<char32_t>(wide);  // a NUL byte gives U+0000 and stays
    if (character == U'\n') {
      if (!line.empty() && line.back() == U'\r') line.pop_back();
      return line;
    }
    line.push_back(character);
  }
  // Input that ends inside a character of several bytes ends in a sequence that does not decode.
  if (!std::mbsinit(&state)) throw std::runtime_error(invalidInputMessage);
  if (line.empty()) throw std::runtime_error(endOfInputMessage);
  return line;
}

std::u32string readConsoleLine() {
  prepareConsole();
  try {
    return readLine(stdin);
  } catch (const std::bad_alloc&) {
    // The line's memory is already released here: the message can still be made.
    throw std::runtime_error(lineTooLongMessage);
  }
}

ConsoleLines consoleDialogue() {
  ConsoleLines lines;
  writeConsoleLine(realPartPrompt);
  lines.realPartLine = readConsoleLine();
  writeConsoleLine(imagePartPrompt);
  lines.imagePartLine = readConsoleLine();
  return lines;
}

}  // namespace vemra5
