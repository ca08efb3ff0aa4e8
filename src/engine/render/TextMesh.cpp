/*
 * Draws a string as one cached texture or, for a number, as a row of digit glyphs, both through
 * DrawPixels. Font size and pixels per unit give a whole pixel size that selects the glyphs or the
 * cached rendering. Prepare does the same lookups ahead of time, so it helps only if called with
 * the scale that Draw will later use.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DigitGlyphs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// 0.5 units at 33 pixels per unit is 16.5 and rounds to 17. Draw divides the font size by this
// result, so rounding does not alter the em's world height.
int TextMesh::PixelSize(float pixelsPerUnit) const { return static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)); }

const DigitGlyphs* TextMesh::Digits(Graphics& g, int pixelSize) const {
  return DigitGlyphs::IsNumber(text_) ? DigitGlyphs::Of(g, font_, pixelSize) : nullptr;
}

void TextMesh::Prepare(Graphics& g, float pixelsPerUnit) {
  const int pixelSize = PixelSize(pixelsPerUnit);
  if (pixelSize < 1) return;
  const DigitGlyphs* digits = DigitGlyphs::Of(g, font_, pixelSize);
  // A number is rendered as ordinary text too when the font yields no digits.
  if (!digits || !DigitGlyphs::IsNumber(text_)) cache_.Update(g, font_, pixelSize, text_, alignment_);
}

void TextMesh::DrawPixels(Graphics& g, const Texture& t, const Matrix4& world, Vector2 corner, float unitsPerPixel,
                          Color c) {
  // Texture y runs down and local y up, hence the signs: a 100 x 20 texture at corner (-50, -10)
  // and 0.01 units per pixel covers (-0.5, -0.1) to (0.5, 0.1).
  const Vector2 min{corner.x * unitsPerPixel, -(corner.y + static_cast<float>(t.height())) * unitsPerPixel};
  const Vector2 max{(corner.x + static_cast<float>(t.width())) * unitsPerPixel, -corner.y * unitsPerPixel};
  g.DrawTexture(t, {0, 0, t.width(), t.height()}, g.WorldQuad(world, min, max), c);
}

void TextMesh::Draw(Graphics& g) {
  const int pixelSize = PixelSize(g.pixelsPerUnit());
  if (pixelSize < 1) return;
  const DigitGlyphs* digits = Digits(g, pixelSize);
  if (!digits) cache_.Update(g, font_, pixelSize, text_, alignment_);
  // May still hold an earlier text while digits are in use; the digit branch returns before it
  // could be drawn.
  const Texture* whole = cache_.texture();
  if (!digits && !whole) return;
  const Color tint = material_ ? material_->Tint() : Color::White();
  const Color c = g.Grayed(MultiplyColors(color_, tint));
  if (c.a <= 0) return;
  // Boxes in local units: the textures' pixels at the size they were rendered for.
  const float unitsPerPixel = fontSize_ / static_cast<float>(pixelSize);
  const Matrix4 world = transform().localToWorldMatrix();
  if (digits) {
    digits->PlaceAround(text_, anchor_, [&](const TextTexture& glyph, Vector2 corner) {
      DrawPixels(g, *glyph.texture(), world, corner, unitsPerPixel, c);
    });
    return;
  }
  // MiddleCenter gives (0.5, 0.5), which puts the corner half the texture left of and above the
  // origin.
  const Vector2 f = AnchorFraction(anchor_);
  DrawPixels(g, *whole, world, {-f.x * static_cast<float>(whole->width()), -f.y * static_cast<float>(whole->height())},
             unitsPerPixel, c);
}

}  // namespace engine
