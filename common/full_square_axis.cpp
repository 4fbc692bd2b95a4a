/*
 * Walks the rising half, then the falling half, then a lone zero; begin and operator++ both end
 * with leaveEndedHalf, so a walk never rests on an ended half.
 */
#include "full_square_axis.hpp"

FullSquareAxisIterator FullSquareAxis::begin() const {
  FullSquareAxisIterator walk{FullSquareAxisIterator::Part::risingHalf, risingHalf.begin(),
                              fallingHalf};
  walk.leaveEndedHalf();
  return walk;
}

FullSquareAxisIterator& FullSquareAxisIterator::operator++() {
  switch (part) {
    case Part::risingHalf:
    case Part::fallingHalf:
      ++half;
      leaveEndedHalf();
      break;
    case Part::zero:
    case Part::end:
      // The zero gives one value and the walk ends; stepping past the end stays at end.
      part = Part::end;
      break;
  }
  return *this;
}

void FullSquareAxisIterator::leaveEndedHalf() {
  if (part == Part::risingHalf && half == std::default_sentinel) {
    half = fallingHalf.begin();
    part = Part::fallingHalf;
  }
  if (part == Part::fallingHalf && half == std::default_sentinel) part = Part::zero;
}
