#include "engine/ui/Text.h"

#include <cmath>

namespace engine::ui {

int Text::PixelSize(float canvasScale) const {
  const long px = std::lround(fontSize_ * canvasScale);
  return px < 1 ? 1 : static_cast<int>(px);
}

void Text::Prepare(Graphics& g, float canvasScale) {
  if (text_.empty()) return;
  // Anchors run left, centre, right in each row, as line alignments do.
  const auto lines = static_cast<TextAlignment>(static_cast<int>(alignment_) % 3);
  texture_.Update(g, font_, PixelSize(canvasScale), text_, lines);
}

void Text::DrawUI(Graphics& g, const UiDrawArgs& args) {
  const Color tint = Tinted(args.alpha);
  if (text_.empty() || tint.a <= 0) return;
  const int px = PixelSize(args.canvasScale);
  const Vector2 f = AnchorFraction(alignment_);  // from the left, from the top
  Prepare(g, args.canvasScale);
  if (!texture_.texture()) return;
  const Rect& r = args.rect;
  const Vector2 at = args.toScreen.MultiplyPoint({r.x + f.x * r.w, r.y + (1 - f.y) * r.h, 0}).xy();
  // The element's scale and turn, read off its x axis on screen (y down there); the scale
  // also takes back the rounding of the pixel size.
  const Vector2 axis = args.toScreen.GetColumn(0).xy();
  const float scale = axis.Length() * fontSize_ / px;
  const float degreesCCW = -std::atan2(axis.y, axis.x) * Mathf::Rad2Deg;
  g.DrawText(texture_, at, alignment_, tint, scale, degreesCCW);
}

}  // namespace engine::ui
