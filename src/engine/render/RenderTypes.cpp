#include "engine/render/RenderTypes.h"

namespace engine {

Quad Quad::FromRect(const Rect& r) {
  return {{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}};
}

Quad Quad::FromRect(const Rect& r, float degreesCCW, Vector2 pivot) {
  Quad q = FromRect(r);
  if (degreesCCW == 0) return q;
  const Vector2 c{r.x + pivot.x * r.w, r.y + (1 - pivot.y) * r.h};
  // Screen y points down, so a turn that looks counter-clockwise is negative in these axes.
  const float a = -degreesCCW * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
  for (Vector2& p : q.p) {
    const Vector2 d = p - c;
    p = {c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs};
  }
  return q;
}

Vector2 AnchorFraction(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
