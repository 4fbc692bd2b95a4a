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

    // The walk's place and the end of the values kept when it last looked: between them it reads as
    // a vector's walk does. At that end the first walk produces the next value, which may move the
    // kept values, so both are taken afresh.
    KeptAxis* axis;
    const float* at;
    const float* kept;

    float operator*() const { return *at; }
    Iterator& operator++() {
      if (++at == kept) {
        const auto index = at - axis->values.data();
        axis->produceNext();  // the first walk only: a complete axis produces nothing
        at = axis->values.data() + index;
        kept = axis->values.data() + axis->values.size();
      }
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return at == kept; }
  };

  Axis source;
  std::vector<float> values{};
  std::optional<std::ranges::iterator_t<const Axis>> reached{};  // the source walk, once begun

  // Steps the source walk onto its next value and keeps it; once the walk has ended, nothing.
  void produceNext() {
    if (!reached) {
      reached = source.begin();
    } else if (*reached == std::default_sentinel) {
      return;
    } else {
      ++*reached;
    }
    if (*reached != std::default_sentinel) values.push_back(**reached);
  }

  Iterator begin() {
    if (values.empty()) produceNext();
    return {this, values.data(), values.data() + values.size()};
  }
  std::default_sentinel_t end() const { return {}; }
};

// Nothing of `source` is computed here: its first value waits for the first walk.
template <class Axis>
KeptAxis<Axis> keptAxis(Axis source) {
  return {source};
}
