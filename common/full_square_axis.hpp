#pragma once
// The 1001-value axis over (-1, 1), produced value by value as a walk reaches it.

#include <cstddef>
#include <iterator>

#include "sample_range.hpp"

// The rising half, then the falling half, then the zero, each half walked as a walk of its own
// sampleRange: a half starts only when the walk reaches it, and one whose first value fails its
// bound gives nothing, the walk going straight on to what follows it.
struct FullSquareAxisIterator {
  using value_type = float;
  using difference_type = std::ptrdiff_t;

  enum class Part { risingHalf, fallingHalf, zero, end };

  Part part;
  SampleRangeIterator half;  // the current half's walk; unused from the zero on
  SampleRange fallingHalf;   // begun only once the rising half has ended

  float operator*() const { return part == Part::zero ? 0.0f : *half; }
  FullSquareAxisIterator& operator++();
  void operator++(int) { ++*this; }
  bool operator==(std::default_sentinel_t) const { return part == Part::end; }

  // From a half whose walk has ended, on to the next part that holds a value.
  void leaveEndedHalf();
};

// Two sampleRange halves and a zero, joined in that order.
struct FullSquareAxis {
  SampleRange risingHalf;
  SampleRange fallingHalf;

  FullSquareAxisIterator begin() const;
  std::default_sentinel_t end() const { return {}; }
};

// 1001 values over (-1, 1): 0.002 rising to 0.99998951 [0x3F7FFF50], then -0.002 falling to
// -0.99998951, then 0.0. Not sorted, and no value reaches +-1. Nothing is computed until a walk
// begins, and each walk computes the values afresh.
constexpr FullSquareAxis fullSquareAxis() {
  // The falling half's three constants are the exact negations of the rising half's.
  return {sampleRange(0.002f, 0.004f, 1.0f), sampleRange(-0.002f, -0.004f, -1.0f)};
}
