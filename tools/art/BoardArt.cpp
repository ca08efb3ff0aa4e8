// Blocks are lit from the top-left with a soft bevel; slots are the same shape recessed.
#include "art/BoardArt.h"

#include <cmath>

#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

namespace tools {
namespace {

constexpr float kCentre = kTile / 2.0f;

// A block fills its cell but for a thin seam, so neighbours read as separate blocks.
constexpr float kBlockInset = 3.0f;
constexpr float kBlockRadius = 19.0f;
constexpr float kBevel = 10.0f;

// Board slots sit a little further in, so the panel shows between them.
constexpr float kSlotInset = 4.5f;
constexpr float kSlotRadius = 16.0f;

constexpr Rgba kBlockColours[] = {
    {0.97f, 0.33f, 0.37f, 1.0f},  // coral red
    {1.00f, 0.57f, 0.16f, 1.0f},  // orange
    {1.00f, 0.80f, 0.18f, 1.0f},  // yellow
    {0.29f, 0.80f, 0.38f, 1.0f},  // green
    {0.17f, 0.60f, 1.00f, 1.0f},  // azure
    {0.63f, 0.40f, 0.98f, 1.0f},  // purple
    {0.55f, 0.57f, 0.62f, 1.0f},  // grey: the game-over board
};
constexpr Rgba kNeutralBlock = {0.90f, 0.90f, 0.92f, 1.0f};

constexpr Rgba kPanel = {0.085f, 0.10f, 0.18f, 0.97f};
constexpr Rgba kSlot = {0.15f, 0.17f, 0.28f, 1.0f};

// Distance to the edge of a square of the tile inset by `inset`, negative inside.
float SquareDistance(float x, float y, float inset, float radius) {
  const float half = kCentre - inset;
  return RoundedBoxDistance(x, y, kCentre, kCentre, half, half, radius);
}

float BlockDistance(float x, float y) { return SquareDistance(x, y, kBlockInset, kBlockRadius); }
float SlotDistance(float x, float y) { return SquareDistance(x, y, kSlotInset, kSlotRadius); }

float HintRingDistance(float x, float y) { return std::abs(SquareDistance(x, y, 25.0f, 16.0f)) - 3.5f; }

constexpr int kFrameSize = 176;
constexpr float kFramePad = 24.0f;
constexpr float kFrameRadius = 34.0f;

float FrameDistance(float x, float y) {
  const float half = kFrameSize / 2.0f - kFramePad;
  return RoundedBoxDistance(x, y, kFrameSize / 2.0f, kFrameSize / 2.0f, half, half, kFrameRadius);
}

}  // namespace

std::span<const Rgba> BlockColours() { return kBlockColours; }

// A gently shaded face, a rim lit from the top-left and shaded towards the bottom-right, a
// soft gloss in the upper left and a fine dark outline.
Rgba BlockFace(float x, float y, const Rgba& base) {
  const float d = BlockDistance(x, y);
  if (d >= 0) return Rgba{};
  const Rgba deep = Scaled(base, 0.52f);
  const float depth = -d;
  // Face: a touch lighter at the top, darker at the bottom.
  const float v = (y - kBlockInset) / (kTile - 2 * kBlockInset);
  Rgba c = v < 0.5f ? Lerp(base, kWhite, (0.5f - v) * 0.16f) : Lerp(base, deep, (v - 0.5f) * 0.22f);
  float gx = 0, gy = 0;
  InwardDirection(x, y, BlockDistance, gx, gy);
  const float shade = RimShade(depth, gx, gy, kBevel, 7.0f);
  if (shade > 0) {
    c = Lerp(c, kWhite, shade * 0.50f + std::pow(shade, 4.0f) * 0.25f);
  } else {
    c = Lerp(c, deep, -shade * 0.6f);
  }
  // Gloss: a broad soft light on the upper-left of the face.
  const float gloss = 1.0f - Smoothstep(0.0f, 46.0f, std::hypot(x - 40.0f, y - 36.0f));
  c = Lerp(c, kWhite, gloss * 0.20f * Smoothstep(kBevel * 0.6f, kBevel * 1.4f, depth));
  // Outline: the last pixel and a half darkens, so the edge stays crisp on any backdrop.
  c = Lerp(c, Scaled(base, 0.45f), (1.0f - Smoothstep(0.0f, 1.6f, depth)) * 0.7f);
  c.a = 1.0f;
  return c;
}

Image DrawBlock(const Rgba& base) {
  Canvas canvas(kTile, kTile);
  canvas.Over(ShapeShadow(kTile, kTile, BlockDistance, 0.0f, 1.6f, 1.4f, 0.45f));
  canvas.Paint([&](float x, float y) { return BlockFace(x, y, base); });
  return canvas.ToImage();
}

Image DrawNeutralBlock() { return DrawBlock(kNeutralBlock); }

// An empty board cell: a dark recessed slot, shaded on its top-left inner edge and caught
// by a faint light along the bottom-right.
Image DrawSlot() {
  Canvas canvas(kTile, kTile);
  const Rgba dark = Scaled(kSlot, 0.62f);
  const Rgba light = {0.26f, 0.29f, 0.44f, 1.0f};
  canvas.Paint([&](float x, float y) {
    const float d = SlotDistance(x, y);
    if (d >= 0) return Rgba{};
    float gx = 0, gy = 0;
    InwardDirection(x, y, SlotDistance, gx, gy);
    const float shade = RimShade(-d, gx, gy, 7.0f, 3.0f);
    // Recessed: the rim facing the light is the one in shadow.
    Rgba c = shade > 0 ? Lerp(kSlot, dark, shade * 0.9f) : Lerp(kSlot, light, -shade * 0.8f);
    c.a = 1.0f;
    return c;
  });
  return canvas.ToImage();
}

// The landing preview: a translucent white fill with a bright outline, block-sized.
Image DrawGhost() {
  Canvas canvas(kTile, kTile);
  canvas.Paint([](float x, float y) {
    const float d = BlockDistance(x, y);
    if (d >= 0) return Rgba{};
    return Rgba{1, 1, 1, -d < 5.0f ? 0.9f : 0.32f};
  });
  return canvas.ToImage();
}

// The hint marker: a glowing ring with a faint core, reads over an empty slot.
Image DrawHint() {
  Canvas canvas(kTile, kTile);
  Canvas glow(kTile, kTile);
  glow.Paint([](float x, float y) { return Rgba{1.0f, 0.95f, 0.75f, HintRingDistance(x, y) < 2.0f ? 0.95f : 0.0f}; });
  canvas.Over(glow.Blurred(6.0f));
  canvas.Paint([](float x, float y) { return Rgba{1, 1, 1, SquareDistance(x, y, 27.0f, 14.0f) < 0 ? 0.22f : 0.0f}; });
  canvas.Paint([](float x, float y) {
    const float d = HintRingDistance(x, y);
    return Rgba{1.0f, 0.99f, 0.94f, d < 0 ? 1.0f : 0.0f};
  });
  return canvas.ToImage();
}

// The board's backdrop: a dark rounded panel with a soft shadow below and a faint light
// rim, uniform in the middle so it 9-slices to any size.
Image DrawBoardFrame() {
  Canvas canvas(kFrameSize, kFrameSize);
  canvas.Over(ShapeShadow(kFrameSize, kFrameSize, FrameDistance, 0.0f, 6.0f, 8.0f, 0.55f));
  const Rgba rim = {0.24f, 0.28f, 0.45f, 1.0f};
  canvas.Paint([&](float x, float y) {
    const float d = FrameDistance(x, y);
    if (d >= 0) return Rgba{};
    Rgba c = Lerp(kPanel, rim, 1.0f - Smoothstep(1.0f, 2.6f, -d));
    c.a = kPanel.a;
    return c;
  });
  return canvas.ToImage();
}

// A soft white dot for particles; the engine tints it.
Image DrawParticle() {
  constexpr int size = 32;
  Canvas canvas(size, size);
  canvas.Paint([](float x, float y) {
    const float r = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size / 2.0f);
    const float a = std::exp(-3.2f * r * r) * (1.0f - Smoothstep(0.75f, 1.0f, r));
    return Rgba{1, 1, 1, a};
  });
  return canvas.ToImage();
}

}  // namespace tools
