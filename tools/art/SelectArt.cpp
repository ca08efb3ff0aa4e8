// Entries are raised tiles in the panel's violet; stars and the padlock share the HUD's gold.
#include "art/SelectArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

namespace tools {
namespace {

// Each picture is a square Canvas, as wide as its size constant, painted by a lambda that maps one
// pixel's coordinates to one colour. The tile, padlock and star describe their outline as a signed
// distance, negative inside, and hand it with a BevelLook to BevelPixel for shading. The slot,
// rays, halo and spinner work out colour and opacity themselves. The star and its slot share
// StarDistance and one canvas size, so they line up exactly when one is drawn over the other.
constexpr float kPi = std::numbers::pi_v<float>;

// A five-pointed star centred in a square of `size` px, its points on a circle of 0.46 size.
float StarDistance(float x, float y, float size) {
  std::array<Point, 10> points;
  const float c = size / 2, outer = size * 0.46f, inner = outer * 0.45f;
  // Even corners are tips and odd ones are notches, 36 degrees apart, starting at -90 degrees,
  // which is straight up because y grows downwards. The centre is lowered by 0.04 of the size
  // because a star reaches further up than down. At 48 px the top tip lands at y = 3.8 and the
  // lower tips at 43.8, which leaves about 4 px at both ends.
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    const float r = i % 2 == 0 ? outer : inner;
    points[static_cast<size_t>(i)] = {c + r * std::cos(a), c + 0.04f * size + r * std::sin(a)};
  }
  return PolygonDistance(x, y, points);
}

// The bevel grows with the picture but the outline stays 1.5 px wide. A 48 px star gets a bevel of
// 3.8 px, an 80 px padlock one of 6.4 px.
BevelLook Gold(float size) {
  return {.top = {1.0f, 0.94f, 0.52f, 1},
          .bottom = {0.97f, 0.60f, 0.10f, 1},
          .topY = 0,
          .bottomY = size,
          .bevel = size * 0.08f,
          .light = 0.6f,
          .dark = 0.5f,
          .shade = {0.66f, 0.34f, 0.02f, 1},
          .gloss = 0.2f,
          .outline = {0.38f, 0.19f, 0.03f, 1},
          .outlineWidth = 1.5f};
}

}  // namespace

Image DrawLevelEntry() {
  constexpr float s = kLevelEntrySize;
  // At 176 px the tile covers x from 8 to 168 and y from 8 to 162. The larger gap below leaves
  // room for the shadow. The gradient's topY and bottomY repeat these edges, so they must move
  // together with the box.
  auto tile = [](float x, float y) { return RoundedBoxDistance(x, y, s / 2, s / 2 - 3, s / 2 - 8, s / 2 - 11, 30); };
  Canvas canvas(kLevelEntrySize, kLevelEntrySize);
  // The shadow goes on before the tile, which then covers its middle.
  canvas.Over(ShapeShadow(kLevelEntrySize, kLevelEntrySize, tile, 0, 5, 4, 0.5f, {0.02f, 0.02f, 0.08f, 1}, 2));
  const BevelLook look = {.top = {0.42f, 0.34f, 0.80f, 1},
                          .bottom = {0.26f, 0.20f, 0.56f, 1},
                          .topY = 8,
                          .bottomY = s - 14,
                          .bevel = 9,
                          .light = 0.35f,
                          .dark = 0.45f,
                          .shade = {0.10f, 0.07f, 0.25f, 1},
                          .gloss = 0.12f,
                          .outline = {0.07f, 0.05f, 0.18f, 1},
                          .outlineWidth = 2};
  canvas.Paint([&](float x, float y) { return BevelPixel(x, y, tile, look); });
  return canvas.ToImage();
}

Image DrawLevelLock() {
  constexpr float s = kLevelLockSize;
  auto lock = [](float x, float y) {
    const float body = RoundedBoxDistance(x, y, s / 2, s * 0.66f, s * 0.30f, s * 0.22f, s * 0.07f);
    // A ring cut off below 0.48 of the size. The body's top edge is at 0.44, so the cut ends stay
    // hidden inside the body and no gap shows.
    const float shackle =
        std::max(std::abs(std::hypot(x - s / 2, y - s * 0.40f) - s * 0.18f) - s * 0.055f, y - s * 0.48f);
    const float keyhole = std::min(CircleDistance(x, y, s / 2, s * 0.62f, s * 0.06f),
                                   RoundedBoxDistance(x, y, s / 2, s * 0.72f, s * 0.025f, s * 0.08f, 1));
    // With distances, min joins shapes and max with a negated one subtracts it, so the keyhole is
    // a real hole in the outline and not a painted mark.
    return std::max(std::min(body, shackle), -keyhole);
  };
  Canvas canvas(kLevelLockSize, kLevelLockSize);
  // Only the colours are replaced; the bevel, light and outline width remain those of the star.
  BevelLook look = Gold(s);
  look.top = {0.80f, 0.78f, 0.92f, 1};
  look.bottom = {0.50f, 0.47f, 0.66f, 1};
  look.shade = {0.22f, 0.20f, 0.35f, 1};
  look.outline = {0.10f, 0.08f, 0.20f, 1};
  canvas.Paint([&](float x, float y) { return BevelPixel(x, y, lock, look); });
  return canvas.ToImage();
}

Image DrawLevelStar() {
  constexpr float s = kLevelStarSize;
  auto star = [](float x, float y) { return StarDistance(x, y, s); };
  Canvas canvas(kLevelStarSize, kLevelStarSize);
  const BevelLook look = Gold(s);
  canvas.Paint([&](float x, float y) { return BevelPixel(x, y, star, look); });
  return canvas.ToImage();
}

Image DrawStarSlot() {
  constexpr float s = kLevelStarSize;
  Canvas canvas(kLevelStarSize, kLevelStarSize);
  canvas.Paint([](float x, float y) {
    const float d = StarDistance(x, y, s);
    // Distances from -1.5 up to 1 form a darker rim, and anything deeper gets the more transparent
    // fill.
    if (d >= 1) return Rgba{};
    return d > -1.5f ? Rgba{0.05f, 0.04f, 0.14f, 0.9f} : Rgba{0.10f, 0.08f, 0.26f, 0.75f};
  });
  return canvas.ToImage();
}

Image DrawRays() {
  constexpr float s = kRaysSize, c = s / 2;
  Canvas canvas(kRaysSize, kRaysSize);
  canvas.Paint([](float x, float y) {
    const float dx = x - c, dy = y - c;
    const float r = std::hypot(dx, dy) / c;
    if (r >= 1) return Rgba{};
    // Twelve rays: a soft cosine lobe around each, fading out towards the rim.
    const float lobe = std::pow(0.5f + 0.5f * std::cos(12 * std::atan2(dy, dx)), 3.0f);
    // The lobe peaks every 30 degrees and its cube keeps the rays narrow: 7.5 degrees off a peak
    // it is down to 0.125. The second term is a round glow that hides where the rays meet. At the
    // centre the two can add up to 1.15, hence the clamp.
    const float a = lobe * (1 - Smoothstep(0.25f, 1.0f, r)) * 0.8f + 0.35f * std::exp(-r * r * 12);
    return Rgba{1.0f, 0.93f, 0.65f, Clamp01(a)};
  });
  return canvas.ToImage();
}

Image DrawHalo() {
  constexpr float s = kHaloSize, c = s / 2;
  Canvas canvas(kHaloSize, kHaloSize);
  canvas.Paint([](float x, float y) {
    const float r = std::hypot(x - c, y - c) / c;
    // The ring is brightest at 0.82 of the radius. At the picture's edge it has dropped to about
    // 0.001, too faint to show a cut.
    const float ring = std::exp(-std::pow((r - 0.82f) / 0.07f, 2.0f));
    return Rgba{1.0f, 1.0f, 1.0f, Clamp01(ring)};
  });
  return canvas.ToImage();
}

Image DrawSpinner() {
  constexpr float s = kSpinnerSize, c = s / 2;
  Canvas canvas(kSpinnerSize, kSpinnerSize);
  canvas.Paint([](float x, float y) {
    const float dx = x - c, dy = y - c;
    const float band = std::abs(std::hypot(dx, dy) - c * 0.72f) - c * 0.09f;
    if (band >= 1) return Rgba{};
    // Brightest at the arc's head (angle 0), fading round to nothing over 300 degrees.
    float a = std::atan2(dy, dx);
    // atan2 jumps from pi to -pi halfway round; moving the negative half up gives one unbroken run
    // from 0 to 2 pi for the tail.
    if (a < 0) a += 2 * kPi;
    const float tail = 1 - Clamp01(a / (kPi * 5 / 3));
    // The first factor softens the band's edges over one pixel. At 150 degrees the tail is 0.5,
    // and the last 60 degrees stay empty.
    return Rgba{0.75f, 0.70f, 1.0f, Clamp01(0.5f - band) * tail};
  });
  return canvas.ToImage();
}

}  // namespace tools
