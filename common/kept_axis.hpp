#pragma once
// An axis walked many times whose values are computed once: the first walk produces them from the
// source axis as it reaches them, and every later walk replays the kept values.

#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <vector>

template <class Axis>
struct KeptAxis {
  struct Iterator {
    using value_type = float;
    using difference_type = std::ptrdiff_t;

    KeptAxis* axis;
    std::size_t index;

    float operator*() const { return axis->values[index]; }
    Iterator& operator++() {
      // Past the last kept value only the first walk goes on into the source.
      if (++index == axis->values.size()) axis->produceNext();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return index == axis->values.size(); }
  };

  Axis source;
  std::vector<float> values{};
  std::optional<std::ranges::iterator_t<const Axis>> reached{};  // the source walk, once begun
  bool complete = false;

  // Steps the source walk onto its next value and keeps it, or marks the axis complete at its end.
  void produceNext() {
    if (complete) return;
    if (reached) {
      ++*reached;
    } else {
      reached = source.begin();
    }
    if (*reached == std::default_sentinel) {
      complete = true;
    } else {
      values.push_back(**reached);
    }
  }

  Iterator begin() {
    if (values.empty()) produceNext();
    return {this, 0};
  }
  std::default_sentinel_t end() const { return {}; }
};

// Nothing of `source` is computed here: its first value waits for the first walk.
template <class Axis>
KeptAxis<Axis> keptAxis(Axis source) {
  return {source};
}
