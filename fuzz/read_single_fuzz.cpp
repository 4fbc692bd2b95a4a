// Any input must neither crash nor hang readSingle, and a plain decimal token (digits, an optional
// fraction and exponent, nothing else) must give the bits of glibc's strtof, which rounds
// correctly. So must a plain hexadecimal integer ("0x" and hexadecimal digits), which strtof reads
// too.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/plain_decimal.hpp"
#include "vemra5/read_single.hpp"

namespace {

// Valid UTF-8 is decoded, so that the Unicode spaces are reachable; a byte that begins no valid
// sequence (stray, overlong, surrogate, beyond U+10FFFF) stands for itself as U+0000 to U+00FF,
// so that every input is a text and the fuzzer can still mutate byte by byte.
std::u32string codePoints(const std::uint8_t* data, std::size_t size) {
  std::u32string text;
  for (std::size_t i = 0; i < size;) {
    const std::uint8_t lead = data[i];
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = lead < 0x80 || (lead >= 0xC0 && lead < 0xF8 && i + length <= size);
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (data[i + k] & 0xC0) == 0x80;
      c = c << 6 | (data[i + k] & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && c >= smallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    text += valid ? c : char32_t{lead};
    i += valid ? length : 1;
  }
  return text;
}

bool isPlainHexadecimal(const std::string& s) {
  return s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') &&
         s.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<float> result = readSingle(codePoints(data, size));
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!isPlainDecimal(bytes) && !isPlainHexadecimal(bytes)) return 0;
  const std::uint32_t expected = std::bit_cast<std::uint32_t>(std::strtof(bytes.c_str(), nullptr));
  if (!result) {
    std::fprintf(stderr, "plain number rejected; strtof gives 0x%08X\n", unsigned{expected});
    std::abort();
  }
  const std::uint32_t actual = std::bit_cast<std::uint32_t>(*result);
  if (actual != expected) {
    std::fprintf(stderr, "plain number gives 0x%08X, strtof 0x%08X\n", unsigned{actual},
                 unsigned{expected});
    std::abort();
  }
  return 0;
}
