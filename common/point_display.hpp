#pragma once
// The list of colored points and the display function that builds it on the first paint and
// replays it on every later one.

#include <GL/gl.h>

#include <deque>

#include "colored_point.hpp"

// A deque grows in blocks: building a million points never copies the list or holds it twice.
struct PointList {
  std::deque<ColoredPoint> points;
  bool built = false;
};

// glBegin(GL_POINTS), glColor3f, glVertex3f, glEnd: every point in a primitive of its own.
void drawPoint(const ColoredPoint& point);

// One paint: glClear, every point, glFlush. The first paint makes each axis by calling its factory,
// only after glClear, and walks them: the outer axis once, the inner one for every x. An axis value
// is computed when the walk reaches it unless the inner axis keeps what its first walk produced
// (KeptAxis). Each point's color is computed between its glBegin and its color call; later paints
// replay the kept points and compute nothing.
template <class OuterAxis, class InnerAxis, class PointColor>
void displayPoints(PointList& list, OuterAxis outerAxis, InnerAxis innerAxis,
                   PointColor pointColor) {
  glClear(GL_COLOR_BUFFER_BIT);
  if (list.built) {
    for (const ColoredPoint& point : list.points) drawPoint(point);
  } else {
    auto inner = innerAxis();  // walked for every x: a KeptAxis fills as the first row walks it
    for (const float x : outerAxis()) {
      for (const float y : inner) {
        glBegin(GL_POINTS);
        Color3 color;
        try {
          color = pointColor(x, y);
        } catch (...) {
          glEnd();  // the primitive is closed before the failure ends the process
          throw;
        }
        const Vertex3 position = pointVertex(x, y);
        glColor3f(color.r, color.g, color.b);
        glVertex3f(position.x, position.y, position.z);
        glEnd();
        list.points.push_back({position, color});
      }
    }
    list.built = true;
  }
  glFlush();
}
