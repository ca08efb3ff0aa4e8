// Signed distances and small blending helpers for drawing sprites (pixel units, y down).
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace tools {

// Distance from (x, y) to the edge of a rounded box centred at (cx, cy) with half sizes
// (hw, hh) and corner radius r: negative inside.
inline float RoundedBoxDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::abs(x - cx) - hw + r;
  const float qy = std::abs(y - cy) - hh + r;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

inline float CircleDistance(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Distance from (x, y) to the segment from (ax, ay) to (bx, by); minus a radius, a capsule.
inline float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  const float px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
  const float len2 = ex * ex + ey * ey;
  const float t = len2 > 0 ? std::clamp((px * ex + py * ey) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - ex * t, py - ey * t);
}

struct Point {
  float x = 0;
  float y = 0;
};

// Signed distance to a simple polygon (either winding), negative inside.
inline float PolygonDistance(float x, float y, std::span<const Point> poly) {
  float best = 1e30f;
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point& a = poly[i];
    const Point& b = poly[j];
    best = std::min(best, SegmentDistance(x, y, a.x, a.y, b.x, b.y));
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -best : best;
}

// A union of two distances whose seam is rounded over a width of about k.
inline float SmoothUnion(float a, float b, float k) {
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return b + (a - b) * h - k * h * (1.0f - h);
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }

inline float Smoothstep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace tools
