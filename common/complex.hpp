#pragma once
// Single-precision complex numbers: every operation is rounded to single on its own.

#include <cfloat>
#include <cmath>
#include <cstdint>

#if defined(__FAST_MATH__)
#error "fast-math changes single-precision results; the build must not enable it"
#endif
// Intermediates held wider than single (x87) would round twice.
static_assert(FLT_EVAL_METHOD == 0, "single-precision operations must round to single");

struct Complex {
  float re;
  float im;
};

constexpr Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }

// Each product is rounded before the sum or difference: the build forbids fused multiply-add,
// which would turn the square of 1.0002441 + 1i [0x3F800800] into 0x3A000400 instead of 0x3A000000.
constexpr Complex operator*(Complex a, Complex b) {
  const float p = a.re * b.re;
  const float q = a.im * b.im;
  const float re = p - q;
  const float r = a.re * b.im;
  const float s = a.im * b.re;
  return {re, r + s};
}

// e with f = m * 2^e and 0.5 <= |m| < 1; 0 for a zero, 129 for infinities and NaN.
std::int32_t base2Exponent(float f);

// f * 2^k rounded once to single (k clamped to -349..349); zeros, infinities and NaN unchanged.
float scaleByPowerOfTwo(float f, std::int32_t k);

// The modulus through scaling by 2^-k, k the larger exponent of the parts: never overflows in the
// squares and keeps the precision of tiny parts.
float scaledMagnitude(Complex z);

// re*re + im*im, each square rounded before the sum.
constexpr float sumOfSquares(Complex z) {
  const float xx = z.re * z.re;
  const float yy = z.im * z.im;
  return xx + yy;
}

// sqrt(x*x + y*y) gives the bits of the scaled modulus wherever the sum of the rounded squares lies
// from 2^-90 to the largest single: there the larger square is normal and above 2^-92, the scalings
// are exact, and a square below 2^-126 (a tiny or zero part) is under half an ulp of the sum on
// either path. Nearly every modulus of a plot lies there; NaN and infinity do not.
constexpr bool plainModulusIsExact(float sum) { return sum >= 0x1p-90f && sum <= FLT_MAX; }

inline float magnitude(Complex z) {
  const float s = sumOfSquares(z);
  return plainModulusIsExact(s) ? std::sqrt(s) : scaledMagnitude(z);
}
