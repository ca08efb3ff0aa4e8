// A board cell as (row R, column C).
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace octile {

class Vec2 {
 public:
  int R = 0;
  int C = 0;

  Vec2() = default;
  Vec2(int r, int c) : R(r), C(c) {}
  // R from y, C from x, each truncated towards zero.
  explicit Vec2(engine::Vector2 v) : R(static_cast<int>(v.y)), C(static_cast<int>(v.x)) {}
  Vec2(const Vec2&) = default;
  Vec2& operator=(const Vec2&) = default;
  bool operator==(const Vec2&) const = default;

  // The larger of the row and column distances.
  static int FastDistance(const Vec2& a, const Vec2& b);
  // "(R,C)", e.g. "(3,5)".
  std::string Print() const;
};

}  // namespace octile
