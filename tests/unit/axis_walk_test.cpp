// When each program computes its axis values, told by the recorder's rounding marks
// (GLREC_ROUNDING): a stretch of a paint that rounds upward or downward leaves its mark in the bits
// of an axis value computed in it, and in every value extrapolated from that one. Each program runs
// as a process of its own, so that its paint is a first paint.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/bits.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"

namespace {

enum class Rounding { nearest, upward, downward };

// The single nearest to `exact` in the given direction.
float rounded(double exact, Rounding rounding) {
  float value = static_cast<float>(exact);  // this process rounds to nearest
  if (rounding == Rounding::upward && static_cast<double>(value) < exact) {
    value = std::nextafter(value, std::numeric_limits<float>::infinity());
  } else if (rounding == Rounding::downward && static_cast<double>(value) > exact) {
    value = std::nextafter(value, -std::numeric_limits<float>::infinity());
  }
  return value;
}

struct Progression {
  float first, second, limit;
};

// An axis: its progressions one after the other, then a zero if it ends with one.
struct AxisDefinition {
  std::vector<Progression> parts;
  bool endsWithZero;
};

const AxisDefinition quadrantAxis{{{0.01f, 0.02f, 1.0f}}, false};
const AxisDefinition fullSquareAxis{{{0.002f, 0.004f, 1.0f}, {-0.002f, -0.004f, -1.0f}}, true};

// An axis's values when the walk computes the one at index k (k >= 2 of a progression) in
// roundingOf(k). The recurrence is exact in double, its operands lying within a binade or two of
// each other, so one rounding to single follows. How the bound is rounded does not matter: a
// directed rounding moves it by one ulp, and every value and the candidate that ends a walk lie
// about half a step from it.
template <class RoundingOf>
std::vector<float> walkedAxis(const AxisDefinition& axis, RoundingOf roundingOf) {
  std::vector<float> values;
  for (const Progression& p : axis.parts) {
    const float bound = p.limit + (p.second - p.first) / 2.0f;
    const auto within = [&](float v) { return p.second >= p.first ? v <= bound : v >= bound; };
    float previous = p.first;
    float current = p.second;
    if (!within(previous)) continue;
    values.push_back(previous);
    if (!within(current)) continue;
    values.push_back(current);
    while (true) {
      const double exact = 2.0 * static_cast<double>(current) - static_cast<double>(previous);
      const float next = rounded(exact, roundingOf(values.size()));
      if (!within(next)) break;
      values.push_back(next);
      previous = current;
      current = next;
    }
  }
  if (axis.endsWithZero) values.push_back(0.0f);
  return values;
}

struct Mark {
  std::size_t row, column;  // the point whose stretch is marked
  Rounding rounding;
};

struct WalkCase {
  const char* name;
  const char* program;
  const char* input;  // standard input
  const AxisDefinition& axis;
  bool innerKept;  // the inner axis is computed by the first row and kept, or afresh for every x
  std::vector<Mark> marks;
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

// Downward rounding changes the quadrant axis's steps onto its values 13, 24 and 49. Upward
// rounding changes the full-square axis's steps onto 2, 3, 8, 15, 63 and 126, and downward its
// steps onto the same places from 500 on. Each mark sits just before one of those steps, so a value
// computed one step early, or before the paint, misses it.
const std::vector<Mark> quadrantMarks{
    {12, 99, Rounding::downward},  // x13, as the walk over x reaches it
    {0, 23, Rounding::downward},   // y24, as the first row walks the inner axis
    {5, 48, Rounding::downward},   // y49 of the sixth row: marked only if that row computes it
};
const std::vector<Mark> fullSquareMarks{
    {2, 1000, Rounding::upward},      // x3
    {507, 1000, Rounding::downward},  // x508, in the falling half
    {0, 14, Rounding::upward},        // y15 of the first row
    {0, 562, Rounding::downward},     // y563 of the first row
    {5, 14, Rounding::upward},        // y15 and y563 of the sixth row, if it computes them
    {5, 562, Rounding::downward},
};

const WalkCase walkCases[] = {
    {"vemra2", VEMRA2_RECORDED_PROGRAM, "", quadrantAxis, false, quadrantMarks},
    {"vemra3", VEMRA3_RECORDED_PROGRAM, "", fullSquareAxis, true, fullSquareMarks},
    {"vemra4", VEMRA4_RECORDED_PROGRAM, "", fullSquareAxis, true, fullSquareMarks},
    {"vemra5", VEMRA5_RECORDED_PROGRAM, "0.51\n-0.2\n", fullSquareAxis, true, fullSquareMarks},
};

std::string roundingList(const std::vector<Mark>& marks, std::size_t rowLength) {
  std::string list;
  for (const Mark& mark : marks) {
    if (!list.empty()) list += ',';
    list += std::to_string(mark.row * rowLength + mark.column) + ':' +
            (mark.rounding == Rounding::upward ? "upward" : "downward");
  }
  return list;
}

struct Position {
  std::uint32_t x, y;
  friend bool operator==(const Position&, const Position&) = default;
};

// The x and y of every glVertex3f line of a trace.
std::vector<Position> tracedPositions(std::string_view trace) {
  constexpr std::string_view call = "glVertex3f ";
  std::vector<Position> positions;
  for (std::size_t at = trace.find(call); at != std::string_view::npos; at = trace.find(call, at)) {
    const char* text = trace.data() + at + call.size();
    Position p{};
    const auto x = std::from_chars(text, text + 8, p.x, 16);
    std::from_chars(x.ptr + 1, x.ptr + 9, p.y, 16);
    positions.push_back(p);
    at += call.size();
  }
  return positions;
}

class AxisWalk : public testing::TestWithParam<WalkCase> {};

// Value k of the outer axis is computed once the points of k rows have begun; value k of the inner
// axis once k points of a row have: of the first row when the axis is kept, of every row when not.
TEST_P(AxisWalk, EachValueIsComputedAsTheWalkReachesIt) {
  const WalkCase& c = GetParam();
  const auto nearest = [](std::size_t) { return Rounding::nearest; };
  const std::vector<float> plain = walkedAxis(c.axis, nearest);
  const std::size_t n = plain.size();
  // A mark covers what is computed once its point, and no later one, has begun.
  std::map<std::size_t, Rounding> byPointsBegun;
  for (const Mark& mark : c.marks) byPointsBegun[mark.row * n + mark.column + 1] = mark.rounding;
  const auto roundingOnceBegun = [&](std::size_t points) {
    const auto mark = byPointsBegun.find(points);
    return mark == byPointsBegun.end() ? Rounding::nearest : mark->second;
  };
  const std::vector<float> xs =
      walkedAxis(c.axis, [&](std::size_t k) { return roundingOnceBegun(k * n); });
  std::vector<std::vector<float>> rows;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const std::size_t rowStart = c.innerKept ? 0 : i * n;
    rows.push_back(
        walkedAxis(c.axis, [&](std::size_t k) { return roundingOnceBegun(rowStart + k); }));
  }
  // The marks show, or the comparison below would prove nothing.
  ASSERT_NE(xs, plain) << "no mark reaches the outer axis";
  ASSERT_NE(rows[0], plain) << "no mark reaches the first row";
  if (!c.innerKept) {
    ASSERT_NE(rows[5], rows[0]) << "no mark reaches a later row alone";
  }

  ChildOptions options;
  options.input = c.input;
  options.environment = {"GLREC_TRACE=1", "GLREC_PAINTS=1",
                         "GLREC_ROUNDING=" + roundingList(c.marks, n)};
  const ProcessResult result = runProcess(c.program, options);
  ASSERT_EQ(result.exit.exitStatus, 0) << result.err;
  const std::vector<Position> traced = tracedPositions(result.out);
  ASSERT_EQ(traced.size(), n * n);
  std::size_t mismatches = 0;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      const Position expected{bits(xs[i]), bits(rows[i][j])};
      if (traced[i * n + j] != expected && ++mismatches <= 5) {
        ADD_FAILURE() << "point (" << i << ", " << j << "): " << std::hex << traced[i * n + j].x
                      << ' ' << traced[i * n + j].y << ", expected " << expected.x << ' '
                      << expected.y;
      }
    }
  }
  EXPECT_EQ(mismatches, 0u);
}

INSTANTIATE_TEST_SUITE_P(AxisWalk, AxisWalk, testing::ValuesIn(walkCases), caseName);

}  // namespace
