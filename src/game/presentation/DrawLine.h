// A zig-zag of whole-number rows laid into a line renderer at start-up: rows at minY + 1 ...
// minY + trunc(maxY), each from minX to maxX, alternately left to right and right to left.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

namespace octile {

class DrawLine : public engine::ComponentT<DrawLine> {
 public:
  engine::LineRenderer* line = nullptr;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  void Start() override;

 private:
  void AddPoint(engine::Vector3 newPos) { listPoint.push_back(newPos); }
  void Apply();
  // Each segment gets two extra points 0.0001 of its length in from its ends (3k - 2 points for
  // k), so the renderer keeps the corners sharp.
  static std::vector<engine::Vector3> solution(const std::vector<engine::Vector3>& points);

  std::vector<engine::Vector3> listPoint;
};

}  // namespace octile
