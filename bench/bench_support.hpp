#pragma once
// What the benchmarks share: the walk over vemra3's grid and a stopwatch for one pass.

#include <chrono>
#include <cstdint>
#include <vector>

// The steps z -> z*z + c that vemra3's 1,002,001 counts add up to.
inline constexpr std::int64_t referenceStepTotal = 6'249'794;

// The sum of count(x, y) over the grid, x outer and y inner as a paint walks it.
template <class Count>
std::int64_t gridTotal(const std::vector<float>& axis, Count count) {
  std::int64_t total = 0;
  for (const float x : axis) {
    for (const float y : axis) total += count(x, y);
  }
  return total;
}

template <class Pass>
double secondsOf(Pass pass) {
  const auto start = std::chrono::steady_clock::now();
  pass();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
