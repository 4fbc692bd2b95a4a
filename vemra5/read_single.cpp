// A typed number is scanned first (syntax only, nothing converted) and converted only once the
// whole line is known to be accepted. Every step walks the text once, so any line costs time linear
// in its length: parentheses are counted rather than recursed into (a line of a million '(' must
// not exhaust the stack), and an exponent of any length costs only the reading of its digits.
#include "vemra5/read_single.hpp"

#include <bit>
#include <cfenv>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// The character at `at`, or U+0000 past the end. No rule accepts U+0000, so a NUL inside the line
// and the end of the line both stop every token; acceptance itself compares with text.size().
char32_t peek(std::u32string_view text, std::size_t at) {
  return at < text.size() ? text[at] : U'\0';
}

bool isWhiteSpace(char32_t c) {
  return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\u00A0' || c == U'\u1680' ||
         c == U'\u180E' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' || c == U'\u205F' ||
         c == U'\u3000';
}

// The digit's value in base 8, 10 or 16, or -1. ASCII digits only: U+0661 (Arabic-Indic one) and
// the full-width digits are no digits.
int digitValue(char32_t c, int base) {
  int value = -1;
  if (c >= U'0' && c <= U'9') {
    value = static_cast<int>(c - U'0');
  } else if (c >= U'a' && c <= U'f') {
    value = static_cast<int>(c - U'a') + 10;
  } else if (c >= U'A' && c <= U'F') {
    value = static_cast<int>(c - U'A') + 10;
  }
  return value < base ? value : -1;
}

bool isLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

bool isWordCharacter(char32_t c) {
  return isLetter(c) || digitValue(c, 10) >= 0 || c == U'_' || c == U'\'';
}

std::size_t skipWhiteSpace(std::u32string_view text, std::size_t at) {
  while (isWhiteSpace(peek(text, at))) ++at;
  return at;
}

std::size_t skipDigits(std::u32string_view text, std::size_t at, int base) {
  while (digitValue(peek(text, at), base) >= 0) ++at;
  return at;
}

enum class ValueKind { decimal, hexadecimal, octal, notANumber, infinite };

// Where the pieces of one value stand in the line. Decimal: `digits` before the '.', `fraction`
// after it, `exponent` the exponent's digits without their sign. Hexadecimal and octal: `digits`
// after the prefix.
struct ValueToken {
  ValueKind kind = ValueKind::decimal;
  std::u32string_view digits;
  std::u32string_view fraction;
  std::u32string_view exponent;
  bool negativeExponent = false;
  std::size_t end = 0;  // first position after the token
};

// The longest value token at `at`, or nothing when none starts there.
std::optional<ValueToken> scanValue(std::u32string_view text, std::size_t at) {
  ValueToken token;
  const char32_t first = peek(text, at);
  if (first == U'0') {
    // "0x"/"0o" is a prefix only before a digit of its base: "0x" alone is the decimal 0 followed
    // by a stray 'x', and "0x1e5" is 485, its 'e' a hexadecimal digit.
    const char32_t letter = peek(text, at + 1);
    const int base = letter == U'x' || letter == U'X'   ? 16
                     : letter == U'o' || letter == U'O' ? 8
                                                        : 0;
    if (base != 0 && digitValue(peek(text, at + 2), base) >= 0) {
      token.kind = base == 16 ? ValueKind::hexadecimal : ValueKind::octal;
      token.end = skipDigits(text, at + 2, base);
      token.digits = text.substr(at + 2, token.end - (at + 2));
      return token;
    }
  }
  if (digitValue(first, 10) >= 0) {
    std::size_t end = skipDigits(text, at, 10);
    token.digits = text.substr(at, end - at);
    // A fraction and an exponent each need a digit: otherwise the token ends before the '.' or the
    // 'e', and what is left over ("5.", "1e+") makes the line fail.
    if (peek(text, end) == U'.' && digitValue(peek(text, end + 1), 10) >= 0) {
      const std::size_t fractionEnd = skipDigits(text, end + 1, 10);
      token.fraction = text.substr(end + 1, fractionEnd - (end + 1));
      end = fractionEnd;
    }
    if (peek(text, end) == U'e' || peek(text, end) == U'E') {
      std::size_t digitsAt = end + 1;
      const char32_t sign = peek(text, digitsAt);
      if (sign == U'+' || sign == U'-') ++digitsAt;
      if (digitValue(peek(text, digitsAt), 10) >= 0) {
        const std::size_t exponentEnd = skipDigits(text, digitsAt, 10);
        token.exponent = text.substr(digitsAt, exponentEnd - digitsAt);
        token.negativeExponent = sign == U'-';
        end = exponentEnd;
      }
    }
    token.end = end;
    return token;
  }
  if (isLetter(first) || first == U'_') {
    // The whole word is the token, so "NaN1" and "Infinity_" are words that are no value.
    std::size_t end = at + 1;
    while (isWordCharacter(peek(text, end))) ++end;
    const std::u32string_view word = text.substr(at, end - at);
    token.end = end;
    if (word == U"NaN") {
      token.kind = ValueKind::notANumber;
      return token;
    }
    if (word == U"Infinity") {
      token.kind = ValueKind::infinite;
      return token;
    }
  }
  return std::nullopt;
}

// The exponent's value, saturated at 10^18: exact below that, 10^18 for anything larger. With |p|
// at most the line's length (below 10^17 for any line that fits in memory), d = p + exponent
// neither overflows nor changes class when the exponent saturates.
std::int64_t exponentValue(std::u32string_view digits, bool negative) {
  constexpr std::int64_t limit = 1'000'000'000'000'000'000;
  std::int64_t value = 0;
  for (const char32_t c : digits) {
    value = value < limit / 10 ? value * 10 + static_cast<std::int64_t>(c - U'0') : limit;
  }
  return negative ? -value : value;
}

// Round to nearest for one library conversion, and the caller's mode back on leaving. libstdc++'s
// from_chars takes a fast path through the processor's arithmetic when the digits and the power of
// ten are both exact singles ("0.51" is 51 / 100), so under FE_UPWARD it would give 0x3F028F5D.
// That arithmetic lies inside the library: the calls to it and to fesetround are opaque and keep
// their order, and this file does no floating-point arithmetic of its own that the compiler could
// fold or move across the change of mode.
struct NearestRounding {
  int callersMode = std::fegetround();
  NearestRounding() {
    if (callersMode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  }
  ~NearestRounding() {
    if (callersMode != FE_TONEAREST) std::fesetround(callersMode);
  }
  NearestRounding(const NearestRounding&) = delete;
  NearestRounding& operator=(const NearestRounding&) = delete;
};

// The decimal's exact value rounded once to single. The value is 0.S x 10^d, S its significant
// digits (from the first non-zero one), so it lies in [10^(d-1), 10^d). Outside -128 <= d <= 131
// the result is known without arithmetic: 10^131 is far above FLT_MAX (3.4028235e38) and 10^-128
// far below half of 2^-149 (7.0064923e-46), where the result becomes +0.
float decimalToSingle(const ValueToken& token) {
  std::int64_t p = 0;
  std::u32string_view integerTail;
  std::u32string_view fractionTail = token.fraction;
  if (const std::size_t first = token.digits.find_first_not_of(U'0');
      first != std::u32string_view::npos) {
    integerTail = token.digits.substr(first);
    p = static_cast<std::int64_t>(integerTail.size());
  } else {
    const std::size_t firstFraction = token.fraction.find_first_not_of(U'0');
    if (firstFraction == std::u32string_view::npos) return 0.0f;  // all digits zero: 0e99999 too
    fractionTail = token.fraction.substr(firstFraction);
    p = -static_cast<std::int64_t>(firstFraction);
  }
  const std::int64_t d = p + exponentValue(token.exponent, token.negativeExponent);
  if (d > 131) return infinity;
  if (d < -128) return 0.0f;

  // "0.S e d" in ASCII, S without trailing zeros: the exponent that from_chars reads stays small
  // whatever the line's exponent and its number of digits.
  std::string ascii = "0.";
  ascii.reserve(integerTail.size() + fractionTail.size() + 8);
  for (const char32_t c : integerTail) ascii += static_cast<char>(c);
  for (const char32_t c : fractionTail) ascii += static_cast<char>(c);
  ascii.erase(ascii.find_last_not_of('0') + 1);
  ascii += 'e';
  ascii += std::to_string(d);

  // libstdc++'s from_chars rounds the exact value once (subnormals included) but leaves `result`
  // unset when the value is beyond the single range. Since the value lies in [10^(d-1), 10^d), that
  // is an overflow for d >= 1 (value >= 1) and an underflow to +0 otherwise.
  float result = 0.0f;
  std::errc error{};
  {
    const NearestRounding nearest;
    error = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result).ec;
  }
  if (error == std::errc::result_out_of_range) return d > 0 ? infinity : 0.0f;
  return result;
}

// A hexadecimal or octal integer of any length rounded once to single, from its bit string.
float integerToSingle(std::u32string_view digits, int base) {
  const int bitsPerDigit = base == 16 ? 4 : 3;
  // Invariant: `top` holds the first `taken` bits from the leading one, at most 25 (the 24 bits of
  // the significand and the round bit); `sticky` is set when any later bit is one.
  std::uint32_t top = 0;
  int taken = 0;
  bool sticky = false;
  std::uint64_t bitLength = 0;
  for (const char32_t c : digits) {
    const int value = digitValue(c, base);
    for (int shift = bitsPerDigit - 1; shift >= 0; --shift) {
      const std::uint32_t bit = (static_cast<std::uint32_t>(value) >> shift) & 1u;
      if (bitLength == 0 && bit == 0) continue;  // leading zeros
      ++bitLength;
      if (taken < 25) {
        top = top << 1 | bit;
        ++taken;
      } else {
        sticky = sticky || bit != 0;
      }
    }
  }
  if (bitLength == 0) return 0.0f;
  top <<= 25 - taken;  // fewer than 25 bits: exact, round bit 0
  std::uint32_t significand = top >> 1;
  std::uint64_t exponent = bitLength - 1;  // of the leading bit
  // Ties to even: 0x1000001 (2^24 + 1) gives 2^24, 0x1000003 gives 2^24 + 4.
  if ((top & 1u) != 0 && (sticky || (significand & 1u) != 0)) ++significand;
  if (significand == 1u << 24) {
    significand >>= 1;
    ++exponent;
  }
  // FLT_MAX is 0xFFFFFF * 2^104; 0xFFFFFF8 * 2^100, halfway above it, rounds to 2^128: +inf.
  if (exponent > 127) return infinity;
  return std::bit_cast<float>(static_cast<std::uint32_t>(exponent + 127) << 23 |
                              (significand & 0x7FFFFFu));
}

float valueOf(const ValueToken& token) {
  switch (token.kind) {
    case ValueKind::decimal:
      return decimalToSingle(token);
    case ValueKind::hexadecimal:
      return integerToSingle(token.digits, 16);
    case ValueKind::octal:
      return integerToSingle(token.digits, 8);
    case ValueKind::notANumber:
      return std::numeric_limits<float>::quiet_NaN();
    case ValueKind::infinite:
      return infinity;
  }
  return std::numeric_limits<float>::quiet_NaN();  // not reached: every kind is handled above
}

}  // namespace

std::optional<float> readSingle(std::u32string_view text) {
  std::size_t at = skipWhiteSpace(text, 0);
  std::size_t open = 0;
  while (peek(text, at) == U'(') {
    ++open;
    at = skipWhiteSpace(text, at + 1);
  }
  // Only white space or the value may follow the '-': "--1", "-.5" and "-(1)" fail in scanValue.
  const bool negative = peek(text, at) == U'-';
  if (negative) at = skipWhiteSpace(text, at + 1);
  const std::optional<ValueToken> token = scanValue(text, at);
  if (!token) return std::nullopt;
  at = skipWhiteSpace(text, token->end);
  while (open > 0 && peek(text, at) == U')') {
    --open;
    at = skipWhiteSpace(text, at + 1);
  }
  if (open > 0 || at != text.size()) return std::nullopt;
  const float value = valueOf(*token);
  // A sign-bit flip, so that -0, -NaN and -Infinity keep their kind with the sign changed.
  return negative ? std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) ^ 0x80000000u) : value;
}
