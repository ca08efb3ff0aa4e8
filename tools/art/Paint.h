// Shared painting helpers for the sprite generator: colour blends, rim lighting from the
// top-left, inward directions of distance fields and soft shadows of shapes.
#pragma once

#include <cmath>

#include "common/Canvas.h"
#include "common/Rgba.h"
#include "common/Shapes.h"

namespace tools {

inline Rgba Lerp(const Rgba& a, const Rgba& b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

inline Rgba Scaled(const Rgba& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

inline Rgba WithAlpha(const Rgba& c, float a) { return {c.r, c.g, c.b, a}; }

inline constexpr Rgba kWhite = {1, 1, 1, 1};

// How strongly a raised rim facing the top-left light is lit: positive on the top-left
// slopes, negative on the bottom-right ones, 0 on the flat face. `depth` is the distance
// inside the edge, (gx, gy) the inward direction; the rim rises `height` over `width`
// along a smoothstep, so its light is a soft band rather than a hard line.
float RimShade(float depth, float gx, float gy, float width, float height);

// The inward direction of a distance field, by central differences.
template <class Distance>
void InwardDirection(float x, float y, const Distance& distance, float& gx, float& gy) {
  constexpr float e = 0.35f;
  gx = -(distance(x + e, y) - distance(x - e, y)) / (2 * e);
  gy = -(distance(x, y + e) - distance(x, y - e)) / (2 * e);
}

// A soft copy of a shape in `colour`, shifted by (dx, dy), for drop shadows and glows;
// `samples` per pixel side as in Canvas::Paint (a wide blur hides a coarse one).
template <class Distance>
Canvas ShapeShadow(int width, int height, const Distance& distance, float dx, float dy, float sigma, float alpha,
                   Rgba colour = {0, 0, 0, 1}, int samples = 4) {
  Canvas shadow(width, height);
  shadow.Paint(
      [&](float x, float y) {
        return Rgba{colour.r, colour.g, colour.b, distance(x - dx, y - dy) < 0 ? alpha : 0.0f};
      },
      samples);
  return shadow.Blurred(sigma);
}

// A four-pointed twinkle of radius r at offset (dx, dy) from its centre: its core's
// coverage (a star with concave sides) and a soft halo around it.
inline float SparkleCore(float dx, float dy, float r) {
  const float s = std::sqrt(std::abs(dx) / r) + std::sqrt(std::abs(dy) / r);
  return 1.0f - Smoothstep(0.85f, 1.0f, s);
}
inline float SparkleHalo(float dx, float dy, float r) {
  const float q = (dx * dx + dy * dy) / (r * r);
  return std::exp(-q * 9.0f);
}

// How a raised shape is lit: a vertical face gradient, a rim lit from the top-left, a soft
// gloss on the upper part and a line around the outside.
struct BevelLook {
  Rgba top, bottom;  // face colours at y = top y and y = bottom y
  float topY = 0, bottomY = 1;
  float bevel = 6;      // rim width, pixels
  float light = 0.55f;  // how far the lit rim goes to white
  float dark = 0.45f;   // how far the shaded rim goes to the shade colour
  Rgba shade;           // the shaded rim's colour
  float gloss = 0.0f;   // white added to the upper part, fading out by the middle
  Rgba outline = {0, 0, 0, 0};
  float outlineWidth = 0;  // pixels outside the edge
};

// The colour of a shape painted with `look` at (x, y): face, rim, gloss, then outline.
template <class Distance>
Rgba BevelPixel(float x, float y, const Distance& distance, const BevelLook& look) {
  const float d = distance(x, y);
  if (d >= look.outlineWidth) return Rgba{};
  if (d >= 0) return look.outline;
  const float t = Clamp01((y - look.topY) / (look.bottomY - look.topY));
  Rgba c = Lerp(look.top, look.bottom, t);
  const float alpha = c.a;
  c = Lerp(c, kWhite, look.gloss * (1.0f - Smoothstep(0.15f, 0.55f, t)));
  float gx = 0, gy = 0;
  InwardDirection(x, y, distance, gx, gy);
  const float shade = RimShade(-d, gx, gy, look.bevel, look.bevel * 0.7f);
  c = shade > 0 ? Lerp(c, kWhite, shade * look.light) : Lerp(c, look.shade, -shade * look.dark);
  c.a = alpha;
  return c;
}

}  // namespace tools
