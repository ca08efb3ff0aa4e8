// Coloured line segments in world space, drawn through the frame's camera when the batch ends:
// every two vertices make one segment. Used from drawables of the after-camera pass.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphics;

class LineBatch {
 public:
  explicit LineBatch(Graphics& graphics) : graphics_(graphics) {}

  void Begin();
  // The colour of the vertices that follow.
  void SetColor(Color c) { color_ = c; }
  void Vertex(Vector3 world);
  // Draws the segments given since Begin (a lone last vertex is dropped).
  void End();
  int segmentCount() const { return static_cast<int>(points_.size() / 2); }

 private:
  struct Point {
    Vector3 world;
    Color color;
  };
  Graphics& graphics_;
  std::vector<Point> points_;
  Color color_ = Color::White();
};

}  // namespace engine
