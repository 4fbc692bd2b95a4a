#include "full_square_axis.hpp"

namespace {

constexpr SampleRange risingHalf = sampleRange(0.002f, 0.004f, 1.0f);
// The exact negations of the rising half's three constants.
constexpr SampleRange fallingHalf = sampleRange(-0.002f, -0.004f, -1.0f);

}  // namespace

FullSquareAxisIterator FullSquareAxis::begin() const {
  return {FullSquareAxisIterator::Part::risingHalf, risingHalf.begin()};
}

FullSquareAxisIterator& FullSquareAxisIterator::operator++() {
  switch (part) {
    case Part::risingHalf:
      if (++half == std::default_sentinel) {
        half = fallingHalf.begin();
        part = Part::fallingHalf;
      }
      break;
    case Part::fallingHalf:
      if (++half == std::default_sentinel) part = Part::zero;
      break;
    case Part::zero:
    case Part::end:
      part = Part::end;
      break;
  }
  return *this;
}
