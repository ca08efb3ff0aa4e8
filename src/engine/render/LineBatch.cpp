#include "engine/render/LineBatch.h"

#include "engine/render/Graphics.h"

namespace engine {

void LineBatch::Begin() {
  points_.clear();
  color_ = Color::White();
}

void LineBatch::Vertex(Vector3 world) { points_.push_back({world, color_}); }

void LineBatch::End() {
  for (std::size_t i = 0; i + 1 < points_.size(); i += 2) {
    // A segment takes the colour of its first end, as line batches do.
    graphics_.DrawLine(graphics_.WorldToScreen(points_[i].world), graphics_.WorldToScreen(points_[i + 1].world),
                       points_[i].color);
  }
}

}  // namespace engine
