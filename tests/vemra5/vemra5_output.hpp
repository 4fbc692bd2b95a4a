#pragma once
// What vemra5 writes on its console, stated here once for every test that reads it: the prompts,
// the failure messages and the line a failure writes on standard error.

#include <string>

namespace vemra5Output {

inline constexpr char realPrompt[] = "Input constant complex number's real part\r\n";
inline constexpr char imagePrompt[] = "Input constant complex number's image part\r\n";

inline constexpr char notANumber[] = "the text could not be read as a number";
inline constexpr char endOfInput[] = "standard input: end of input reached while reading a line";
inline constexpr char invalidInput[] = "standard input: invalid byte sequence";
inline constexpr char lineTooLong[] = "standard input: line too long to be held in memory";

// The whole line on standard error, named after the program as it was started.
inline std::string failureLine(const std::string& message,
                               const std::string& programName = "vemra5_recorded") {
  return programName + ": " + message + "\n";
}

}  // namespace vemra5Output
