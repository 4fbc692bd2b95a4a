#pragma once
// vemra5's console: two prompts on standard output and two lines read from standard input, the
// bytes of both taken in the encoding of the locale (LC_CTYPE).

#include <string>
#include <string_view>

namespace vemra5 {

inline constexpr char realPartPrompt[] = "Input constant complex number's real part";
inline constexpr char imagePartPrompt[] = "Input constant complex number's image part";

// The two lines as read, without their line ends, neither trimmed nor checked.
struct ConsoleLines {
  std::u32string realPartLine;
  std::u32string imagePartLine;
};

// The text (already 8-bit text of the locale) and CR LF on standard output, which is buffered by
// line when it is a terminal and by block otherwise.
void writeConsoleLine(std::string_view text);

// The next line of standard input. Throws std::runtime_error at the end of the input and at a
// byte sequence the locale cannot decode.
std::u32string readConsoleLine();

// The next line of the descriptor in the current LC_CTYPE locale, as readConsoleLine reads it: it
// ends at the first LF, one CR before which goes with it; a last line without LF is read whole.
// Takes no byte after the LF from the descriptor, whatever it is: a file's offset is left just
// after it, and a pipe, socket or terminal keeps the rest for the next reader.
std::u32string readLine(int input);

// Each prompt followed by the reading of its line; nothing is converted.
ConsoleLines consoleDialogue();

}  // namespace vemra5
