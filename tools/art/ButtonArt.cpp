// A button is a raised disc on a darker lip with a soft shadow; glyphs are distance fields
// in units of the disc's radius (u right, v down, origin at the centre).
#include "art/ButtonArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "art/MarkArt.h"
#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

namespace tools {
namespace {

using Glyph = std::function<float(float u, float v)>;

struct ButtonColours {
  Rgba top;
  Rgba bottom;
  Rgba lip;
};

float PauseGlyph(float u, float v) {
  return std::min(RoundedBoxDistance(u, v, -0.19f, 0, 0.1f, 0.36f, 0.08f),
                  RoundedBoxDistance(u, v, 0.19f, 0, 0.1f, 0.36f, 0.08f));
}

// A ring open at the upper right with an arrowhead at its clockwise end.
float RestartGlyph(float u, float v) {
  constexpr float radius = 0.42f;
  constexpr float half = 0.095f;
  constexpr float pi = std::numbers::pi_v<float>;
  constexpr float tail = -0.2f * pi;  // where the ring starts (angles clockwise, v down)
  constexpr float head = 1.42f * pi;  // where the arrowhead sits
  float angle = std::atan2(v, u);
  if (angle < tail) angle += 2 * pi;
  float ring = 0;
  if (angle <= head) {
    ring = std::abs(std::hypot(u, v) - radius) - half;
  } else {
    ring = std::min(CircleDistance(u, v, radius * std::cos(tail), radius * std::sin(tail), half),
                    CircleDistance(u, v, radius * std::cos(head), radius * std::sin(head), half));
  }
  // The arrowhead: its base across the ring at `head`, its tip along the clockwise tangent.
  const float hx = radius * std::cos(head), hy = radius * std::sin(head);
  const float rx = std::cos(head), ry = std::sin(head);  // outward
  const float tx = -ry, ty = rx;                         // clockwise tangent
  constexpr float wing = 0.23f, length = 0.25f, round = 0.04f;
  const std::array<Point, 3> arrow = {Point{hx + rx * wing, hy + ry * wing}, Point{hx - rx * wing, hy - ry * wing},
                                      Point{hx + tx * length, hy + ty * length}};
  return std::min(ring, PolygonDistance(u, v, arrow) - round);
}

float HomeGlyph(float u, float v) {
  constexpr float round = 0.06f;
  const std::array<Point, 3> roof = {Point{0, -0.56f}, Point{0.56f, -0.04f}, Point{-0.56f, -0.04f}};
  const float house =
      std::min(PolygonDistance(u, v, roof) - round, RoundedBoxDistance(u, v, 0, 0.2f, 0.34f, 0.3f, 0.06f));
  const float chimney = RoundedBoxDistance(u, v, 0.3f, -0.36f, 0.07f, 0.16f, 0.03f);
  const float door = RoundedBoxDistance(u, v, 0, 0.36f, 0.1f, 0.2f, 0.07f);
  return std::max(std::min(house, chimney), -door);
}

// A five-pointed star of outer radius r around (cx, cy), its corners rounded by `round`.
float StarDistance(float u, float v, float cx, float cy, float r, float round) {
  constexpr float pi = std::numbers::pi_v<float>;
  std::array<Point, 10> star;
  for (int i = 0; i < 10; ++i) {
    const float a = -pi / 2 + i * pi / 5;
    const float k = i % 2 == 0 ? r : r * 0.45f;
    star[i] = {cx + k * std::cos(a), cy + k * std::sin(a)};
  }
  return PolygonDistance(u, v, star) - round;
}

float StarGlyph(float u, float v) { return StarDistance(u, v, 0, 0.04f, 0.56f, 0.06f); }

// Three podium bars, the winner's in the middle, with a small star over it.
float PodiumGlyph(float u, float v) {
  constexpr float foot = 0.46f, half = 0.13f, round = 0.05f;
  auto bar = [&](float x, float height) {
    return RoundedBoxDistance(u, v, x, foot - height / 2, half, height / 2, round);
  };
  const float bars = std::min({bar(-0.33f, 0.42f), bar(0, 0.66f), bar(0.33f, 0.3f)});
  return std::min(bars, StarDistance(u, v, 0, -0.42f, 0.2f, 0.02f));
}

// A rounded play triangle, a little right of centre so it looks centred.
float ResumeGlyph(float u, float v) {
  const std::array<Point, 3> play = {Point{-0.26f, -0.4f}, Point{0.42f, 0}, Point{-0.26f, 0.4f}};
  return PolygonDistance(u, v, play) - 0.07f;
}

// A cross of two rounded bars.
float QuitGlyph(float u, float v) {
  constexpr float half = 0.09f;
  return std::min(SegmentDistance(u, v, -0.32f, -0.32f, 0.32f, 0.32f),
                  SegmentDistance(u, v, -0.32f, 0.32f, 0.32f, -0.32f)) -
         half;
}

// A loudspeaker: a box and its cone, facing right.
float SpeakerDistance(float u, float v) {
  const std::array<Point, 4> cone = {Point{-0.3f, -0.14f}, Point{0.02f, -0.42f}, Point{0.02f, 0.42f},
                                     Point{-0.3f, 0.14f}};
  return std::min(RoundedBoxDistance(u, v, -0.36f, 0, 0.14f, 0.16f, 0.04f), PolygonDistance(u, v, cone) - 0.04f);
}

// Two sound waves right of the speaker: arcs of rings cut to a cone.
float WavesDistance(float u, float v) {
  const float r = std::hypot(u - 0.02f, v);
  const float ring = std::min(std::abs(r - 0.24f), std::abs(r - 0.44f)) - 0.055f;
  const float cone = std::abs(v) - 0.75f * (u - 0.02f);  // inside where below 0
  return std::max(ring, cone);
}

// The switched-off mark: a slash from the upper left to the lower right.
float SlashDistance(float u, float v) { return SegmentDistance(u, v, -0.5f, -0.5f, 0.5f, 0.5f) - 0.075f; }

// The slash also cuts a gap around itself, so it reads over the glyph.
float WithSlash(float glyph, float u, float v) {
  const float slash = SlashDistance(u, v);
  return std::min(std::max(glyph, -(slash - 0.07f)), slash);
}

float SoundOnGlyph(float u, float v) { return std::min(SpeakerDistance(u - 0.06f, v), WavesDistance(u - 0.06f, v)); }
float SoundOffGlyph(float u, float v) { return WithSlash(SpeakerDistance(u - 0.16f, v), u, v); }

// Two beamed quavers.
float MusicDistance(float u, float v) {
  const float heads = std::min(CircleDistance(u, v, -0.22f, 0.3f, 0.14f), CircleDistance(u, v, 0.26f, 0.22f, 0.14f));
  const float stems = std::min(RoundedBoxDistance(u, v, -0.1f, -0.04f, 0.045f, 0.34f, 0.02f),
                               RoundedBoxDistance(u, v, 0.38f, -0.12f, 0.045f, 0.34f, 0.02f));
  const std::array<Point, 4> beam = {Point{-0.145f, -0.38f}, Point{0.425f, -0.46f}, Point{0.425f, -0.3f},
                                     Point{-0.145f, -0.22f}};
  return std::min({heads, stems, PolygonDistance(u, v, beam)});
}

float MusicOnGlyph(float u, float v) { return MusicDistance(u + 0.04f, v); }
float MusicOffGlyph(float u, float v) { return WithSlash(MusicDistance(u + 0.04f, v), u, v); }

// Four rounded tiles: more games.
float MoreGlyph(float u, float v) {
  float d = 1;
  for (float x : {-0.2f, 0.2f})
    for (float y : {-0.2f, 0.2f}) d = std::min(d, RoundedBoxDistance(u, v, x, y, 0.15f, 0.15f, 0.06f));
  return d;
}

// Two of the colour-blind marks side by side, as on two blocks.
float MarksGlyph(float u, float v) {
  constexpr float kSize = 0.27f;
  return std::min(MarkDistance(1, (u + 0.3f) / kSize, v / kSize), MarkDistance(0, (u - 0.3f) / kSize, v / kSize)) *
         kSize;
}
float MarksOffGlyph(float u, float v) { return WithSlash(MarksGlyph(u, v), u, v); }

Image DrawRoundButton(int size, const ButtonColours& colours, const Glyph& glyph) {
  const float s = static_cast<float>(size);
  const float radius = 0.42f * s;
  const float cx = s / 2;
  const float cy = 0.465f * s;
  const float lip = 0.07f * radius;
  auto face = [&](float x, float y) { return CircleDistance(x, y, cx, cy, radius); };
  auto body = [&](float x, float y) { return std::min(face(x, y), face(x, y - lip)); };
  auto glyphAt = [&](float x, float y) { return glyph((x - cx) / radius, (y - cy) / radius) * radius; };

  Canvas canvas(size, size);
  canvas.Over(ShapeShadow(size, size, body, 0, 0.03f * s, 0.03f * s, 0.5f, {0.02f, 0.02f, 0.08f, 1}, 2));
  const Rgba outline = Scaled(colours.lip, 0.55f);
  const BevelLook faceLook = {.top = colours.top,
                              .bottom = colours.bottom,
                              .topY = cy - radius,
                              .bottomY = cy + radius,
                              .bevel = 0.1f * radius,
                              .light = 0.5f,
                              .dark = 0.35f,
                              .shade = colours.lip,
                              .gloss = 0.0f};
  canvas.Paint([&](float x, float y) {
    const float b = body(x, y);
    if (b >= 0) return Rgba{};
    // The outline runs round the whole body; under the face shows the lip.
    if (b > -0.012f * s) return outline;
    if (face(x, y) >= 0) return colours.lip;
    Rgba c = BevelPixel(x, y, face, faceLook);
    // Gloss: a soft oval of light over the upper half.
    const float gu = (x - cx) / (0.7f * radius), gv = (y - (cy - 0.46f * radius)) / (0.4f * radius);
    const float gloss = 1.0f - Smoothstep(0.6f, 1.0f, std::hypot(gu, gv));
    return Lerp(c, kWhite, gloss * 0.22f);
  });
  const Rgba ink = {0.99f, 0.99f, 1.0f, 1};
  canvas.Over(ShapeShadow(size, size, glyphAt, 0, 0.02f * s, 0.012f * s, 0.45f, Scaled(colours.lip, 0.5f)));
  const BevelLook glyphLook = {.top = ink,
                               .bottom = {0.88f, 0.9f, 0.96f, 1},
                               .topY = cy - 0.6f * radius,
                               .bottomY = cy + 0.6f * radius,
                               .bevel = 0.025f * s,
                               .light = 0.3f,
                               .dark = 0.25f,
                               .shade = {0.7f, 0.72f, 0.82f, 1}};
  canvas.Paint([&](float x, float y) { return BevelPixel(x, y, glyphAt, glyphLook); });
  return canvas.ToImage();
}

constexpr ButtonColours kGreen = {{0.50f, 0.96f, 0.56f, 1}, {0.04f, 0.72f, 0.66f, 1}, {0.02f, 0.42f, 0.42f, 1}};
constexpr ButtonColours kAzure = {{0.46f, 0.78f, 1.00f, 1}, {0.13f, 0.45f, 0.96f, 1}, {0.07f, 0.25f, 0.62f, 1}};
constexpr ButtonColours kGold = {{1.00f, 0.87f, 0.32f, 1}, {1.00f, 0.55f, 0.12f, 1}, {0.70f, 0.30f, 0.05f, 1}};
constexpr ButtonColours kPurple = {{0.80f, 0.58f, 1.00f, 1}, {0.50f, 0.28f, 0.92f, 1}, {0.30f, 0.14f, 0.60f, 1}};
constexpr ButtonColours kTeal = {{0.42f, 0.94f, 0.92f, 1}, {0.08f, 0.62f, 0.74f, 1}, {0.03f, 0.34f, 0.44f, 1}};
constexpr ButtonColours kCoral = {{1.00f, 0.56f, 0.52f, 1}, {0.93f, 0.25f, 0.36f, 1}, {0.58f, 0.10f, 0.20f, 1}};
// A switch that is off: the same button, drained of colour.
constexpr ButtonColours kSlate = {{0.66f, 0.68f, 0.80f, 1}, {0.38f, 0.40f, 0.54f, 1}, {0.20f, 0.21f, 0.32f, 1}};
constexpr ButtonColours kViolet = {{0.66f, 0.58f, 1.00f, 1}, {0.40f, 0.31f, 0.86f, 1}, {0.22f, 0.16f, 0.52f, 1}};

}  // namespace

Image DrawPauseButton() { return DrawRoundButton(kPauseButtonSize, kViolet, PauseGlyph); }
Image DrawTryAgainButton() { return DrawRoundButton(kTryAgainButtonSize, kGreen, RestartGlyph); }
Image DrawHomeButton() { return DrawRoundButton(kSmallButtonSize, kAzure, HomeGlyph); }
Image DrawRateButton() { return DrawRoundButton(kSmallButtonSize, kGold, StarGlyph); }
Image DrawLeaderboardButton() { return DrawRoundButton(kSmallButtonSize, kPurple, PodiumGlyph); }
Image DrawResumeButton() { return DrawRoundButton(kTryAgainButtonSize, kGreen, ResumeGlyph); }
Image DrawRestartButton() { return DrawRoundButton(kSmallButtonSize, kAzure, RestartGlyph); }
Image DrawQuitButton() { return DrawRoundButton(kSmallButtonSize, kCoral, QuitGlyph); }
Image DrawSoundButton(bool on) {
  return DrawRoundButton(kSmallButtonSize, on ? kViolet : kSlate, on ? SoundOnGlyph : SoundOffGlyph);
}
Image DrawMusicButton(bool on) {
  return DrawRoundButton(kSmallButtonSize, on ? kPurple : kSlate, on ? MusicOnGlyph : MusicOffGlyph);
}
Image DrawMoreButton() { return DrawRoundButton(kSmallButtonSize, kTeal, MoreGlyph); }
Image DrawMarksButton(bool on) {
  return DrawRoundButton(kSmallButtonSize, on ? kTeal : kSlate, on ? MarksGlyph : MarksOffGlyph);
}

}  // namespace tools
