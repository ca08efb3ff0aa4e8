// Praise pictures share the lettering painter; shards are cut gems; the hand is built from
// capsules and boxes painted back to front, so each finger keeps its outline.
#include "art/EffectArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "art/LetteringArt.h"
#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

namespace tools {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Rgba kShadow = {0.02f, 0.02f, 0.08f, 1};

struct Twinkle {
  float x, y;  // fractions of the picture
  float r;     // pixels
};

// White twinkles with a halo in `halo`, over a finished picture.
Image AddTwinkles(const Image& picture, std::span<const Twinkle> twinkles, const Rgba& halo) {
  Canvas canvas(picture.Width(), picture.Height());
  canvas.Over(picture, 0, 0);
  for (const Twinkle& t : twinkles) {
    const float cx = t.x * picture.Width(), cy = t.y * picture.Height();
    canvas.Paint([&](float x, float y) {
      const float dx = x - cx, dy = y - cy;
      const float core = SparkleCore(dx, dy, t.r);
      const float glow = 0.7f * SparkleHalo(dx, dy, t.r);
      if (core <= 0 && glow <= 0.002f) return Rgba{};
      const float a = std::max(core, glow);
      return WithAlpha(Lerp(halo, kWhite, core / a), a);
    });
  }
  return canvas.ToImage();
}

}  // namespace

Image DrawPraise(Praise praise, const std::string& fontDir) {
  // Longer words are set smaller so that the three pictures come out 700 to 900 px wide.
  const float size = praise == Praise::Good ? 162.0f : praise == Praise::Excellent ? 116.0f : 134.0f;
  LetterStyle style;
  style.font = fontDir + "/Comfortaa-Bold.ttf";
  style.size = size;
  style.tracking = 0.02f * size;
  style.bold = 0.04f * size;
  style.outlineWidth = 0.065f * size;
  style.depth = 0.055f * size;
  style.arch = 0.09f * size;
  style.shadow = {0.02f, 0.02f, 0.08f, 0.55f};
  style.shadowOffset = 0.04f * size;
  style.shadowSigma = 0.03f * size;
  style.glowSigma = 14;
  switch (praise) {
    case Praise::Good:
      style.top = {0.66f, 1.00f, 0.52f, 1};
      style.bottom = {0.02f, 0.74f, 0.80f, 1};
      style.outline = {0.03f, 0.16f, 0.22f, 1};
      style.side = {0.02f, 0.42f, 0.50f, 1};
      style.glow = {0.30f, 1.00f, 0.80f, 0.55f};
      return DrawLettering("GOOD!", style);
    case Praise::Excellent:
      style.top = {1.00f, 0.95f, 0.45f, 1};
      style.bottom = {1.00f, 0.48f, 0.08f, 1};
      style.outline = {0.25f, 0.08f, 0.04f, 1};
      style.side = {0.70f, 0.26f, 0.05f, 1};
      style.glow = {1.00f, 0.70f, 0.25f, 0.55f};
      return DrawLettering("EXCELLENT!", style);
    case Praise::Perfect: break;
  }
  style.top = {1.00f, 0.58f, 0.95f, 1};
  style.bottom = {0.58f, 0.22f, 0.98f, 1};
  style.outline = {0.16f, 0.04f, 0.26f, 1};
  style.side = {0.40f, 0.10f, 0.62f, 1};
  style.glow = {0.95f, 0.45f, 1.00f, 0.6f};
  constexpr Twinkle twinkles[] = {
      {0.07f, 0.26f, 30}, {0.93f, 0.2f, 34}, {0.56f, 0.12f, 18}, {0.27f, 0.84f, 16}, {0.79f, 0.86f, 20}};
  return AddTwinkles(DrawLettering("PERFECT!", style), twinkles, {1.0f, 0.55f, 0.95f, 1});
}

// A soft golden glow with eight broad rays and eight fine ones between them, fading out
// well inside the picture's edge.
Image DrawPopupGlow() {
  constexpr int size = 256;
  constexpr float c = size / 2.0f;
  Canvas canvas(size, size);
  canvas.Paint([](float x, float y) {
    const float dx = x - c, dy = y - c;
    const float r = std::hypot(dx, dy) / c;
    if (r >= 1) return Rgba{};
    const float angle = std::atan2(dy, dx);
    const float broad = std::pow(std::abs(std::cos(4 * angle)), 4.0f) * (1.0f - Smoothstep(0.1f, 0.95f, r));
    const float fine = std::pow(std::abs(std::sin(4 * angle)), 24.0f) * (1.0f - Smoothstep(0.1f, 0.7f, r));
    const float core = 0.85f * std::exp(-r * r * 6.0f);
    const float a = Clamp01(core + (0.32f * broad + 0.3f * fine) * Smoothstep(0.0f, 0.3f, r));
    const Rgba warm = {1.0f, 0.78f, 0.32f, 1}, hot = {1.0f, 0.97f, 0.84f, 1};
    return WithAlpha(Lerp(warm, hot, std::exp(-r * r * 12.0f)), a);
  });
  return canvas.ToImage();
}

// A kite-shaped gem seen from above: four facets rising to an off-centre apex, each lit by
// its slope, a fine dark edge, a twinkle and a faint halo in its colour.
Image DrawShard(const Rgba& colour) {
  constexpr float s = kShardSize;
  const std::array<Point, 4> corners = {Point{25, 6}, Point{42, 21}, Point{27, 42}, Point{7, 24}};
  const Point apex = {23.5f, 21};
  constexpr float apexHeight = 9;
  auto gem = [&](float x, float y) { return PolygonDistance(x, y, corners) - 1.5f; };
  // Brightness of each facet from its normal, light from the upper left.
  std::array<float, 4> light{};
  for (int i = 0; i < 4; ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % 4];
    const float ux = a.x - apex.x, uy = a.y - apex.y, uz = -apexHeight;
    const float vx = b.x - apex.x, vy = b.y - apex.y, vz = -apexHeight;
    float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    if (nz < 0) nx = -nx, ny = -ny, nz = -nz;
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    light[i] = (-0.5f * nx - 0.6f * ny + 0.62f * nz) / len;
  }
  Canvas canvas(kShardSize, kShardSize);
  canvas.Over(ShapeShadow(kShardSize, kShardSize, gem, 0, 0, 4, 0.55f, colour, 2));
  canvas.Paint([&](float x, float y) {
    const float d = gem(x, y);
    if (d >= 0) return Rgba{};
    if (d > -1.3f) return WithAlpha(Scaled(colour, 0.45f), 1);
    // The facet holding (x, y): the one whose corner angles bracket the point's angle.
    const float angle = std::atan2(y - apex.y, x - apex.x);
    int facet = 0;
    for (int i = 0; i < 4; ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % 4];
      const float from = std::atan2(a.y - apex.y, a.x - apex.x);
      float span = std::atan2(b.y - apex.y, b.x - apex.x) - from;
      if (span < 0) span += 2 * kPi;
      float along = angle - from;
      if (along < 0) along += 2 * kPi;
      if (along <= span) facet = i;
    }
    const float l = light[facet];
    Rgba c = l > 0.75f ? Lerp(colour, kWhite, (l - 0.75f) * 1.6f) : Lerp(Scaled(colour, 0.55f), colour, l / 0.75f);
    c.a = 1;
    return c;
  });
  const Twinkle twinkle[] = {{17.0f / s, 15.0f / s, 7}};
  return AddTwinkles(canvas.ToImage(), twinkle, kWhite);
}

namespace {

constexpr int kFingerSize = 200;
constexpr float kFingerTilt = -12 * kPi / 180;  // the fingertip leans to the upper left
constexpr Point kTipUpright = {80, 10};

// Turns a point of the picture into the upright hand's frame (about the picture's centre).
Point Upright(float x, float y) {
  const float c = kFingerSize / 2.0f, cs = std::cos(kFingerTilt), sn = std::sin(kFingerTilt);
  const float dx = x - c, dy = y - c;
  return {c + dx * cs + dy * sn, c - dx * sn + dy * cs};
}

}  // namespace

FingerTipPivot FingerTip() {
  // The inverse turn of the tip's upright position, then as fractions with y up.
  const double c = kFingerSize / 2.0, cs = std::cos(kFingerTilt), sn = std::sin(kFingerTilt);
  const double dx = kTipUpright.x - c, dy = kTipUpright.y - c;
  const double x = c + dx * cs - dy * sn, y = c + dx * sn + dy * cs;
  return {std::round(x) / kFingerSize, 1.0 - std::round(y) / kFingerSize};
}

Image DrawFinger() {
  // Parts in the upright frame (y down): the pointing finger joined to the palm, three
  // curled fingers side by side over the palm's top, the thumb along its left.
  auto palm = [](Point p) {
    const float index = SegmentDistance(p.x, p.y, 80, 27, 80, 118) - 17;
    return SmoothUnion(index, RoundedBoxDistance(p.x, p.y, 118, 144, 54, 40, 32), 6);
  };
  auto curled = [](Point p, int i) {
    constexpr std::array<std::array<float, 5>, 3> fingers = {
        {{112, 106, 15, 22, 14}, {141, 111, 14, 20, 13}, {166, 119, 12, 17, 11}}};
    const auto& f = fingers[i];
    return RoundedBoxDistance(p.x, p.y, f[0], f[1], f[2], f[3], f[4]);
  };
  auto thumb = [](Point p) { return SegmentDistance(p.x, p.y, 78, 156, 58, 128) - 14; };
  auto hand = [&](float x, float y) {
    const Point p = Upright(x, y);
    return std::min({palm(p), curled(p, 0), curled(p, 1), curled(p, 2), thumb(p)});
  };

  Canvas canvas(kFingerSize, kFingerSize);
  canvas.Over(ShapeShadow(kFingerSize, kFingerSize, hand, 6, 9, 7, 0.45f, kShadow, 2));
  const BevelLook look = {.top = {1, 1, 1, 1},
                          .bottom = {0.86f, 0.88f, 0.95f, 1},
                          .topY = 10,
                          .bottomY = 190,
                          .bevel = 7,
                          .light = 0.6f,
                          .dark = 0.45f,
                          .shade = {0.66f, 0.70f, 0.84f, 1},
                          .outline = {0.20f, 0.22f, 0.36f, 1},
                          .outlineWidth = 3};
  auto paintPart = [&](auto part) {
    canvas.Paint([&](float x, float y) {
      return BevelPixel(
          x, y, [&](float px, float py) { return part(Upright(px, py)); }, look);
    });
  };
  paintPart(palm);
  for (int i = 2; i >= 0; --i) paintPart([&](Point p) { return curled(p, i); });
  paintPart(thumb);
  return canvas.ToImage();
}

}  // namespace tools
