// A box on its object's x-y plane that the pointer can press and hover: `size` and `offset` in
// the object's local units, so it moves, scales and turns with the object's transform.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D : public ComponentT<BoxCollider2D> {
 public:
  BoxCollider2D();
  BoxCollider2D(const BoxCollider2D& o);
  ~BoxCollider2D() override;

  // Every collider that exists, in no order: templates' and every scene's included. A few, so the
  // pointer can tell at a glance that none is under it.
  static const std::vector<const BoxCollider2D*>& Live() { return LiveList(); }

  Vector2 size() const { return size_; }
  void SetSize(Vector2 s) { size_ = s; }
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 o) { offset_ = o; }

  const BoxCollider2D* AsBoxCollider() const override { return this; }

  // True when the world point (x, y; z ignored) lies in the box, edges included.
  bool OverlapPoint(Vector2 world) const;

  // Tells this collider from a later one at the same address.
  std::uint64_t serial() const { return serial_; }

 private:
  Vector2 size_{1, 1};
  Vector2 offset_{};
  std::uint64_t serial_;

  static std::vector<const BoxCollider2D*>& LiveList();
};

}  // namespace engine
