#pragma once
// Escape-time iteration of z -> z*z + c in single precision.

#include <cstdint>

#include "complex.hpp"

inline constexpr float escapeRadius = 4.0f;

// When the count ends the iteration: once it is greater than the limit, or once it is at least it.
enum class StopRule { greaterThan, atLeast };

template <StopRule stopRule, std::int32_t iterationLimit>
constexpr bool stopped(std::int32_t n) {
  return stopRule == StopRule::greaterThan ? n > iterationLimit : n >= iterationLimit;
}

// 16: the square of 4 is exact.
inline constexpr float escapeRadiusSquared = escapeRadius * escapeRadius;

// x + iy; adding +0 turns a negative zero into +0 and leaves every other value as it is.
constexpr Complex startPoint(float x, float y) { return {x + 0.0f, y + 0.0f}; }

// The count at which |z| first reaches the radius, or at which the stop rule ends the walk. The
// radius test comes first at every step, so a z reaching 4 exactly at the stop still counts as
// escaped there; a NaN modulus never escapes and runs to the stop.
template <StopRule stopRule, std::int32_t iterationLimit>
[[gnu::noinline, gnu::cold]] std::int32_t escapeCountScaled(Complex c, Complex z, std::int32_t n) {
  while (!(magnitude(z) >= escapeRadius)) {
    if (stopped<stopRule, iterationLimit>(n)) break;
    z = z * z + c;
    ++n;
  }
  return n;
}

// The same walk, testing the sum of squares against 16 while the plain modulus is exact and
// handing the rest of the walk to escapeCountScaled when it is not: out of line, the rare path does
// not make the compiler keep z in memory at every step.
template <StopRule stopRule, std::int32_t iterationLimit>
std::int32_t escapeCount(Complex c, Complex z, std::int32_t n) {
  while (true) {
    const float s = sumOfSquares(z);
    if (!plainModulusIsExact(s)) [[unlikely]] {
      return escapeCountScaled<stopRule, iterationLimit>(c, z, n);
    }
    // The same decision as sqrt(s) >= 4 there: the rounded root is monotonic, sqrt(16) = 4, and
    // the root of the single below 16 [0x417FFFFF] rounds to 3.9999998 [0x407FFFFF].
    if (s >= escapeRadiusSquared) return n;
    if (stopped<stopRule, iterationLimit>(n)) return n;
    z = z * z + c;
    ++n;
  }
}
