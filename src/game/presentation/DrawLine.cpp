/*
 * Collects the row ends in drawing order, thickens the corners with extra points and passes the
 * result to the line renderer.
 */
#include "game/presentation/DrawLine.h"

#include "engine/render/LineRenderer.h"

namespace octile {

void DrawLine::Start() {
  listPoint.clear();
  // A count of rows, not a top edge: minY = -1 and maxY = 8.9 give 8 rows, y = 0 to 7.
  const int n = static_cast<int>(maxY);
  for (int i = 0; i < n; ++i) {
    const float y = minY + static_cast<float>(i + 1);
    const engine::Vector3 left{minX, y, 0}, right{maxX, y, 0};
    // Alternating direction makes the joins between rows run straight up the sides.
    if (i % 2 == 0) {
      AddPoint(left);
      AddPoint(right);
    } else {
      AddPoint(right);
      AddPoint(left);
    }
  }
  Apply();
}

void DrawLine::Apply() {
  const std::vector<engine::Vector3> positions = solution(listPoint);
  line->SetPositionCount(static_cast<int>(positions.size()));
  line->SetPositions(positions);
}

std::vector<engine::Vector3> DrawLine::solution(const std::vector<engine::Vector3>& points) {
  std::vector<engine::Vector3> out;
  if (points.empty()) return out;
  constexpr float kInset = 0.0001f;
  // Written as j + 1 because size() - 1 would wrap for an empty list.
  for (std::size_t j = 0; j + 1 < points.size(); ++j) {
    const engine::Vector3 a = points[j], b = points[j + 1];
    out.push_back(a);
    out.push_back(a + (b - a) * kInset);
    out.push_back(b + (a - b) * kInset);
  }
  out.push_back(points.back());
  return out;
}

}  // namespace octile
