// A polyline with a width (world units) and colours running from its first point to its last,
// in world space (or its object's space), drawn in the world pass by sorting order.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class LineRenderer : public ComponentT<LineRenderer>, public Drawable {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer& o);

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 p);
  void SetPositions(std::span<const Vector3> points);

  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidth(float width) { startWidth_ = endWidth_ = width; }
  void SetWidths(float start, float end) {
    startWidth_ = start;
    endWidth_ = end;
  }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetColor(Color c) { startColor_ = endColor_ = c; }
  void SetColors(Color start, Color end) {
    startColor_ = start;
    endColor_ = end;
  }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  Drawable* AsDrawable() override { return this; }
  void Draw(Graphics& g) override;

 private:
  std::vector<Vector3> positions_;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  bool useWorldSpace_ = true;
  int sortingOrder_ = 0;
  std::vector<Vertex2D> vertices_;  // reused every frame
  std::vector<int> indices_;
};

}  // namespace engine
