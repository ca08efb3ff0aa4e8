/*
 * Tests world points against boxes and keeps the shared list of living colliders, which both
 * constructors join and the destructor leaves.
 */
#include "engine/input/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

BoxCollider2D::BoxCollider2D() : serial_(NextSerial()) { LiveList().push_back(this); }
// A copy takes the size and offset but gets its own serial and list entry.
BoxCollider2D::BoxCollider2D(const BoxCollider2D& o)
    : ComponentT<BoxCollider2D>(o), size_(o.size_), offset_(o.offset_), serial_(NextSerial()) {
  LiveList().push_back(this);
}

BoxCollider2D::~BoxCollider2D() {
  std::vector<const BoxCollider2D*>& live = LiveList();
  // The last entry fills the gap, so nothing is shifted but the order changes.
  const auto it = std::find(live.begin(), live.end(), this);
  if (it == live.end()) return;
  *it = live.back();
  live.pop_back();
}

std::vector<const BoxCollider2D*>& BoxCollider2D::LiveList() {
  static std::vector<const BoxCollider2D*> live;
  return live;
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  const Matrix4 m = transform().localToWorldMatrix();
  // The plane's own x and y axes in the world; a box flattened to a line holds nothing.
  const float a = m.at(0, 0), b = m.at(0, 1), c = m.at(1, 0), d = m.at(1, 1);
  const float det = a * d - b * c;
  if (det == 0) return false;
  const float dx = world.x - m.at(0, 3), dy = world.y - m.at(1, 3);
  // Solves the 2x2 system to bring the point into local units.
  const Vector2 local{(d * dx - b * dy) / det, (-c * dx + a * dy) / det};
  const Vector2 p = local - offset_;
  // With size 2 and offset 1, local x from 0 to 2 is inside.
  return std::fabs(p.x) <= size_.x / 2 && std::fabs(p.y) <= size_.y / 2;
}

}  // namespace engine
