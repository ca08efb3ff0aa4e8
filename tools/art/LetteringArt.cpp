// The layers, bottom up: glow, shadow, outline around face and side, side, face.
#include "art/LetteringArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Lettering.h"

namespace tools {
namespace {

// Samples along the side, enough that no gap shows between the face and its shifted copy.
constexpr int kSideSteps = 6;

}  // namespace

Image DrawLettering(const std::string& text, const LetterStyle& style) {
  const float reach = style.bold + style.outlineWidth;
  const float pad = reach + std::max(style.depth + style.shadowOffset + 2.5f * style.shadowSigma,
                                     style.glow.a > 0 ? 2.5f * style.glowSigma : 0.0f);
  Lettering letters;
  std::string error;
  if (!letters.Render({style.font, text, style.size, style.tracking, static_cast<int>(std::ceil(pad))}, error)) {
    throw std::runtime_error(error);
  }
  const int width = letters.Width();
  const int height = letters.Height() + static_cast<int>(std::ceil(style.arch));
  const float centreX = (letters.InkLeft() + letters.InkRight()) / 2;
  const float halfInk = (letters.InkRight() - letters.InkLeft()) / 2;
  const float inkTop = letters.InkTop();
  const float inkHeight = letters.InkBottom() - letters.InkTop();

  // Letter space: the point of the straight lettering that lands on (x, y).
  auto face = [&](float x, float y) {
    const float u = (x - centreX) / halfInk;
    return letters.Distance(x, y - style.arch * u * u) - style.bold;
  };
  // The face swept down by the depth: the solid letter seen from a little above.
  auto solid = [&](float x, float y) {
    float d = face(x, y);
    for (int k = 1; k <= kSideSteps; ++k) d = std::min(d, face(x, y - style.depth * k / kSideSteps));
    return d;
  };
  auto silhouette = [&](float x, float y) { return solid(x, y) - style.outlineWidth; };

  Canvas canvas(width, height);
  if (style.glow.a > 0) {
    canvas.Over(ShapeShadow(width, height, silhouette, 0, 0, style.glowSigma, style.glow.a, style.glow, 1));
  }
  canvas.Over(ShapeShadow(width, height, silhouette, 0, style.shadowOffset, style.shadowSigma, style.shadow.a,
                          style.shadow, 2));
  canvas.Paint([&](float x, float y) {
    if (silhouette(x, y) >= 0) return Rgba{};
    const float d = face(x, y);
    if (d >= 0) {
      // The side, darker towards its foot, or the outline around it.
      if (solid(x, y) >= 0) return style.outline;
      const float t = Clamp01((y - inkTop) / (inkHeight + style.depth));
      return Lerp(style.side, Scaled(style.side, 0.7f), t);
    }
    const float u = (x - centreX) / halfInk;
    const float t = Clamp01((y - style.arch * u * u - inkTop) / inkHeight);
    Rgba c = Lerp(style.top, style.bottom, t);
    // Gloss: the upper half catches more light, with a soft horizon across the letters.
    c = Lerp(c, kWhite, style.gloss * (1.0f - Smoothstep(0.40f, 0.52f, t)));
    float gx = 0, gy = 0;
    InwardDirection(x, y, face, gx, gy);
    const float bevel = std::max(3.0f, style.size * 0.035f);
    const float shade = RimShade(-d, gx, gy, bevel, bevel * 0.8f);
    c = shade > 0 ? Lerp(c, kWhite, shade * 0.65f) : Lerp(c, Scaled(style.bottom, 0.7f), -shade * 0.5f);
    c.a = 1.0f;
    return c;
  });
  return canvas.ToImage();
}

}  // namespace tools
