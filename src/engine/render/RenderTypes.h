// Small value types of the renderer: pixel and screen rectangles, quads, bounds, vertices,
// text anchors and the options of a sprite draw. Screen space is pixels, y down.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The font that text uses unless told otherwise, under the asset folder.
inline constexpr std::string_view kDefaultFont = "fonts/DejaVuSans-Bold.ttf";

// A rectangle of texture pixels, (x, y) the top-left corner.
struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const IntRect&) const = default;
};

// A screen rectangle in pixels, (x, y) the top-left corner.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// Four screen corners: top-left, top-right, bottom-right, bottom-left (as the texture's corners land).
struct Quad {
  Vector2 p[4];
  static Quad FromRect(const Rect& r);
  // Turned counter-clockwise (as seen) about the pivot; pivot (0, 0) is the bottom-left corner.
  static Quad FromRect(const Rect& r, float degreesCCW, Vector2 pivot);
};

// A world-space axis-aligned box.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};

// A colour channel (0..1) as a byte.
inline std::uint8_t ColorByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Channel by channel, as a tint applies.
constexpr Color MultiplyColors(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A screen-space vertex for triangle lists; laid out as the renderer's own vertex.
struct Vertex2D {
  float x = 0, y = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
  static Vertex2D At(Vector2 p, Color c, float u = 0, float v = 0) {
    return {p.x, p.y, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a), u, v};
  }
};

enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Where the lines of a multi-line text sit against each other.
enum class TextAlignment : std::uint8_t { Left, Center, Right };

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };

struct SpriteDrawOptions {
  bool sliced = false;    // 9-slice with the sprite's border; the quad is the whole size
  float borderScale = 1;  // screen pixels per sprite pixel for the slice borders
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;  // 0..1
  int fillOrigin = 0;    // Horizontal 0 left 1 right; Vertical 0 bottom 1 top; Radial360 0 bottom 1 right 2 top 3 left
  bool fillClockwise = true;  // Radial360
  bool followGray = true;     // blend towards grey with the global grey-scale switch
};

// The fraction (0..1, from the left and from the top) of a box where an anchor sits.
Vector2 AnchorFraction(TextAnchor anchor);

}  // namespace engine
