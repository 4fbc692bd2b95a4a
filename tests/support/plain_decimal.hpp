#pragma once

#include <string_view>

// Whether the bytes are one plain decimal token and nothing else: ASCII digits, optionally '.' and
// digits, optionally 'e' or 'E', a sign and digits. The test oracles use it to tell which strings
// readSingle must accept and compare with a reference conversion; "-1", ".5", "+1", "1." are not.
inline bool isPlainDecimal(std::string_view s) {
  const auto skipDigits = [s](std::size_t at) {
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
    return at;
  };
  std::size_t at = skipDigits(0);
  if (at == 0) return false;
  if (at < s.size() && s[at] == '.') {
    const std::size_t end = skipDigits(at + 1);
    if (end == at + 1) return false;
    at = end;
  }
  if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
    ++at;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
    const std::size_t end = skipDigits(at);
    if (end == at) return false;
    at = end;
  }
  return at == s.size();
}
