#pragma once
// A recording stand-in for the GLUT and OpenGL entry points the programs call, linked in place of
// the real libraries. Any other GL or GLUT call would fail to link.
//
// In a process of its own it is steered by three variables: GLREC_PAINTS, how many paints
// glutMainLoop makes before it returns (default 2); GLREC_TRACE=1, which also writes every call as
// a line to standard output, floats as their bit patterns; and GLREC_ROUNDING, a list such as
// "14:upward,3002:downward" of points (counted from 0 in each paint) whose stretch of the paint,
// from their glBegin to the next glBegin or glFlush, rounds upward or downward instead of to
// nearest. A value the program computes in such a stretch carries the mark in its bits: it tells
// when the program computed it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class GlCall : std::uint8_t {
  glutInit,
  glutCreateWindow,
  glutReshapeWindow,
  glutGetWindow,
  glutDisplayFunc,
  glutMainLoop,
  glClear,
  glBegin,
  glEnd,
  glColor3f,
  glVertex3f,
  glFlush,
};

// Integers as they are, floats as their bits.
struct RecordedCall {
  GlCall call;
  std::array<std::uint32_t, 3> arguments;

  friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

namespace recorder {

const std::vector<RecordedCall>& calls();
void clearCalls();

std::string describe(const RecordedCall& call);

}  // namespace recorder
