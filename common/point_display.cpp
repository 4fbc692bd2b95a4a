/*
 * Draws one point as a primitive of its own, its color set first so the vertex takes it.
 */
#include "point_display.hpp"

void drawPoint(const ColoredPoint& point) {
  glBegin(GL_POINTS);
  glColor3f(point.color.r, point.color.g, point.color.b);
  glVertex3f(point.position.x, point.position.y, point.position.z);
  glEnd();
}
