#include "game/board/Vec2.h"

#include <algorithm>
#include <cstdlib>

namespace octile {

int Vec2::FastDistance(const Vec2& a, const Vec2& b) { return std::max(std::abs(a.R - b.R), std::abs(a.C - b.C)); }

// Appended piece by piece: g++ 12 at -O2 takes `"(" + std::to_string(...)` for an overlapping
// copy (-Wrestrict).
std::string Vec2::Print() const {
  std::string text = "(";
  text += std::to_string(R);
  text += ',';
  text += std::to_string(C);
  text += ')';
  return text;
}

}  // namespace octile
