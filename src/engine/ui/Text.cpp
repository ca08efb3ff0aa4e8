#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DigitGlyphs.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

int Text::PixelSize(float canvasScale) const {
  const long px = std::lround(fontSize_ * canvasScale);
  return px < 1 ? 1 : static_cast<int>(px);
}

TextAlignment Text::LineAlignment() const {
  // Anchors run left, centre, right in each row, as line alignments do.
  return static_cast<TextAlignment>(static_cast<int>(alignment_) % 3);
}

int Text::WrapPixels(float canvasScale) const {
  if (!wrap_) return 0;
  const auto* rect = gameObject().GetComponent<RectTransform>();
  return rect ? std::max(1, static_cast<int>(std::lround(rect->rect().w * canvasScale))) : 0;
}

const DigitGlyphs* Text::Digits(Graphics& g, int pixelSize) const {
  return DigitGlyphs::IsNumber(text_) ? DigitGlyphs::Of(g, font_, pixelSize) : nullptr;
}

const DigitGlyphs* Text::Prepare(Graphics& g, float canvasScale) {
  if (text_.empty()) return nullptr;
  const int px = PixelSize(canvasScale);
  const DigitGlyphs* digits = Digits(g, px);
  if (!digits) texture_.Update(g, font_, px, text_, LineAlignment(), WrapPixels(canvasScale));
  return digits;
}

void Text::DrawNumber(Graphics& g, const DigitGlyphs& digits, Vector2 at, Color tint, float scale,
                      float degreesCCW) const {
  // Each glyph's top-left, from the anchor point, turned about it as the whole text would be.
  const float a = -degreesCCW * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
  digits.PlaceAround(text_, alignment_, [&](const TextTexture& glyph, Vector2 corner) {
    const float left = corner.x * scale, top = corner.y * scale;
    g.DrawText(glyph, {at.x + left * cs - top * sn, at.y + left * sn + top * cs}, TextAnchor::UpperLeft, tint, scale,
               degreesCCW);
  });
}

void Text::DrawUI(Graphics& g, const UiDrawArgs& args) {
  const Color tint = Tinted(args.alpha);
  if (text_.empty() || tint.a <= 0) return;
  const int px = PixelSize(args.canvasScale);
  const Vector2 f = AnchorFraction(alignment_);  // from the left, from the top
  const DigitGlyphs* digits = Prepare(g, args.canvasScale);
  if (!digits && !texture_.texture()) return;
  const Rect& r = args.rect;
  const Vector2 at = args.toScreen.MultiplyPoint({r.x + f.x * r.w, r.y + (1 - f.y) * r.h, 0}).xy();
  // The element's scale and turn, read off its x axis on screen (y down there); the scale
  // also takes back the rounding of the pixel size.
  const Vector2 axis = args.toScreen.GetColumn(0).xy();
  const float scale = axis.Length() * fontSize_ / px;
  const float degreesCCW = -std::atan2(axis.y, axis.x) * Mathf::Rad2Deg;
  if (digits) DrawNumber(g, *digits, at, tint, scale, degreesCCW);
  else g.DrawText(texture_, at, alignment_, tint, scale, degreesCCW);
}

}  // namespace engine::ui
