#pragma once
// One axis of a sample grid as a single-precision progression, produced value by value.

#include <cstddef>
#include <iterator>

// Walks s(0) = first, s(1) = second, s(k+1) = (s(k) + s(k)) - s(k-1), each value from the two
// rounded values before it, and ends at the first one beyond the bound. A value is computed only
// when the walk steps onto it, never one ahead.
struct SampleRangeIterator {
  using value_type = float;
  using difference_type = std::ptrdiff_t;

  float current;
  float previous;  // s(k-1); at s(0), which has no predecessor, s(1): given, not computed
  float bound;
  bool rising;
  bool atFirst;

  float operator*() const { return current; }
  SampleRangeIterator& operator++() {
    // The doubling is exact, so one rounding: the difference.
    const float next = atFirst ? previous : (current + current) - previous;
    previous = current;
    current = next;
    atFirst = false;
    return *this;
  }
  void operator++(int) { ++*this; }
  // A candidate equal to the bound still belongs to the axis.
  bool operator==(std::default_sentinel_t) const {
    return rising ? !(current <= bound) : !(current >= bound);
  }
};

struct SampleRange {
  float first;
  float second;
  float limit;

  SampleRangeIterator begin() const {
    // The bound is limit + half the first step; for a falling axis the half step is negative.
    const float halfStep = (second - first) / 2.0f;
    return {first, second, limit + halfStep, second >= first, true};
  }
  std::default_sentinel_t end() const { return {}; }
};

// The values are computed only as a walk reaches them; the range itself holds its arguments alone.
constexpr SampleRange sampleRange(float first, float second, float limit) {
  return {first, second, limit};
}
