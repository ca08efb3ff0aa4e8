/*
 * Turns the polyline into screen-space triangles anew on each draw. Points go through the object's
 * matrix, or the identity in world space, then through the frame's camera, and every segment long
 * enough to have a direction becomes its own quad. Width and colour are interpolated at both ends,
 * and all quads go out in one DrawTriangles call.
 */
#include "engine/render/LineRenderer.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace engine {

// vertices_ and indices_ are left out because Draw refills them before use.
LineRenderer::LineRenderer(const LineRenderer& o)
    : ComponentT<LineRenderer>(o), Drawable(o), positions_(o.positions_), startWidth_(o.startWidth_),
      endWidth_(o.endWidth_), startColor_(o.startColor_), endColor_(o.endColor_), useWorldSpace_(o.useWorldSpace_),
      sortingOrder_(o.sortingOrder_) {}

void LineRenderer::SetPositionCount(int count) {
  assert(count >= 0 && "position count must not be negative");
  positions_.resize(static_cast<std::size_t>(count));
}

Vector3 LineRenderer::GetPosition(int index) const {
  assert(index >= 0 && index < positionCount() && "line point out of range");
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  assert(index >= 0 && index < positionCount() && "line point out of range");
  positions_[static_cast<std::size_t>(index)] = p;
}

void LineRenderer::SetPositions(std::span<const Vector3> points) { positions_.assign(points.begin(), points.end()); }

void LineRenderer::Draw(Graphics& g) {
  const std::size_t n = positions_.size();
  if (n < 2) return;
  const Matrix4 m = useWorldSpace_ ? Matrix4::Identity() : transform().localToWorldMatrix();
  vertices_.clear();
  indices_.clear();
  // Progress counts points, not distance: with three points and widths 0.1 to 0.3, the middle one
  // gets t = 1/2 and width 0.2 wherever it lies.
  const float last = static_cast<float>(n - 1);
  Vector2 a = g.WorldToScreen(m.MultiplyPoint(positions_[0]));
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Vector2 b = g.WorldToScreen(m.MultiplyPoint(positions_[i + 1]));
    const Vector2 d = b - a;
    const float len = d.Length();
    // Coinciding screen points give no direction, and dividing by len would fail.
    if (len > 1e-4f) {
      const float t0 = static_cast<float>(i) / last, t1 = static_cast<float>(i + 1) / last;
      const Vector2 normal{-d.y / len, d.x / len};
      const Vector2 n0 = normal * (0.5f * Mathf::LerpUnclamped(startWidth_, endWidth_, t0) * g.pixelsPerUnit());
      const Vector2 n1 = normal * (0.5f * Mathf::LerpUnclamped(startWidth_, endWidth_, t1) * g.pixelsPerUnit());
      const Color c0 = g.Grayed(Color::Lerp(startColor_, endColor_, t0));
      const Color c1 = g.Grayed(Color::Lerp(startColor_, endColor_, t1));
      const int base = static_cast<int>(vertices_.size());
      vertices_.push_back(Vertex2D::At(a + n0, c0));
      vertices_.push_back(Vertex2D::At(b + n1, c1));
      vertices_.push_back(Vertex2D::At(b - n1, c1));
      vertices_.push_back(Vertex2D::At(a - n0, c0));
      // Two triangles sharing the a + n0 to b - n1 diagonal.
      for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    a = b;
  }
  g.DrawTriangles(nullptr, vertices_, indices_);
}

}  // namespace engine
