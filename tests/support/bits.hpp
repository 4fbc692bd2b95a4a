/*
 * Converts a float to its exact bit pattern and back, without rounding.
 */
#pragma once

#include <bit>
#include <cstdint>

inline std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }
inline float fromBits(std::uint32_t pattern) { return std::bit_cast<float>(pattern); }
