#include "game/board/Vec2.h"

#include <algorithm>
#include <cstdlib>

namespace octile {

int Vec2::FastDistance(const Vec2& a, const Vec2& b) {
  return std::max(std::abs(a.R - b.R), std::abs(a.C - b.C));
}

std::string Vec2::Print() const { return "(" + std::to_string(R) + "," + std::to_string(C) + ")"; }

}  // namespace octile
