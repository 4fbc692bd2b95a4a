#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/bits.hpp"

inline std::string bitsText(std::uint32_t pattern) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(pattern));
  return text;
}

// "0x3F028F5C", or "not a number" for a rejected line: a failing comparison shows the bits.
inline std::string bitsText(std::optional<float> value) {
  return value ? bitsText(bits(*value)) : "not a number";
}

// An ASCII text as code points, as the console layer hands it over.
inline std::u32string codePoints(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }
