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

// A soft copy of a shape in `colour`, shifted by (dx, dy), for drop shadows and glows.
template <class Distance>
Canvas ShapeShadow(int width, int height, const Distance& distance, float dx, float dy,
                   float sigma, float alpha, Rgba colour = {0, 0, 0, 1}) {
  Canvas shadow(width, height);
  shadow.Paint([&](float x, float y) {
    return Rgba{colour.r, colour.g, colour.b, distance(x - dx, y - dy) < 0 ? alpha : 0.0f};
  });
  return shadow.Blurred(sigma);
}

// Coverage of a distance over the last half pixel, for shaders that blend several shapes
// in one pass (Paint's supersampling smooths the rest).
inline float Inside(float distance) { return distance < 0 ? 1.0f : 0.0f; }

}  // namespace tools
