#include "art/MarkArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/BoardArt.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

namespace tools {

namespace {
// The mark's half size on a block, in pixels of its 116 px tile: big enough to tell apart at
// a rack slot's size, small enough to leave the block's colour the larger part.
constexpr float kMarkRadius = 21;
// Dark translucent ink: it reads on every block colour and keeps the colour under it.
constexpr Rgba kInk = {0.08f, 0.05f, 0.15f, 0.55f};
}  // namespace

float MarkDistance(int mark, float u, float v) {
  switch (mark) {
    case 0: return std::hypot(u, v) - 0.55f;  // a dot: well apart from the ring and the diamond
    case 1: {
      const std::array<Point, 3> triangle = {Point{0, -0.92f}, Point{0.95f, 0.76f}, Point{-0.95f, 0.76f}};
      return PolygonDistance(u, v, triangle);
    }
    case 2: {
      const std::array<Point, 4> diamond = {Point{0, -1}, Point{1, 0}, Point{0, 1}, Point{-1, 0}};
      return PolygonDistance(u, v, diamond);
    }
    case 3: return std::min(SegmentDistance(u, v, -0.9f, 0, 0.9f, 0), SegmentDistance(u, v, 0, -0.9f, 0, 0.9f)) - 0.28f;
    case 4: return std::abs(std::hypot(u, v) - 0.66f) - 0.22f;
    default:
      return std::min(SegmentDistance(u, v, -0.7f, -0.7f, 0.7f, 0.7f),
                      SegmentDistance(u, v, 0.7f, -0.7f, -0.7f, 0.7f)) -
             0.26f;
  }
}

Image DrawMarkedBlock(const Rgba& base, int mark) {
  Canvas canvas(kTile, kTile);
  canvas.Over(DrawBlock(base), 0, 0);
  const float centre = kTile / 2.0f;
  canvas.Paint([&](float x, float y) {
    return MarkDistance(mark, (x - centre) / kMarkRadius, (y - centre) / kMarkRadius) < 0 ? kInk : Rgba{};
  });
  return canvas.ToImage();
}

}  // namespace tools
