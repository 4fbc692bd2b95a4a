#pragma once
// The values a point is drawn with: all six reach OpenGL exactly as computed.

struct Color3 {
  float r;
  float g;
  float b;
};

struct Vertex3 {
  float x;
  float y;
  float z;
};

struct ColoredPoint {
  Vertex3 position;
  Color3 color;
};

constexpr Vertex3 pointVertex(float x, float y) { return {x, y, 0.0f}; }
