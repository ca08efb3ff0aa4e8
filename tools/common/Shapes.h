// Signed distances and small blending helpers for drawing sprites (pixel units, y down).
#pragma once

#include <algorithm>
#include <cmath>

namespace tools {

// Distance from (x, y) to the edge of a rounded box centred at (cx, cy) with half sizes
// (hw, hh) and corner radius r: negative inside.
inline float RoundedBoxDistance(float x, float y, float cx, float cy, float hw, float hh,
                                float r) {
  const float qx = std::abs(x - cx) - hw + r;
  const float qy = std::abs(y - cy) - hh + r;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }

inline float Smoothstep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace tools
