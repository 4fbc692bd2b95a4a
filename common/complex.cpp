#include "complex.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

std::int32_t base2Exponent(float f) {
  const auto bits = std::bit_cast<std::uint32_t>(f);
  const auto field = static_cast<std::int32_t>((bits >> 23) & 0xFFu);
  const std::uint32_t significand = bits & 0x7FFFFFu;
  if (field == 0) {
    // A subnormal with L significant bits is 2^(L - 150) * (1.xxx), so its exponent is L - 149.
    return significand == 0 ? 0 : static_cast<std::int32_t>(std::bit_width(significand)) - 149;
  }
  return field - 126;  // 129 for the all-ones field of infinities and NaN
}

float scaleByPowerOfTwo(float f, std::int32_t k) {
  if (k == 0 || f == 0.0f || !std::isfinite(f)) return f;
  // ldexp rounds once, also into the subnormal range; 349 already takes any single past the range.
  return std::ldexp(f, std::clamp(k, -349, 349));
}

float scaledMagnitude(Complex z) {
  const std::int32_t k = std::max(base2Exponent(z.re), base2Exponent(z.im));
  const float a = scaleByPowerOfTwo(z.re, -k);
  const float b = scaleByPowerOfTwo(z.im, -k);
  return scaleByPowerOfTwo(std::sqrt(sumOfSquares({a, b})), k);
}
