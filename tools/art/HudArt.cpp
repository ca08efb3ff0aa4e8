// Gold icons share one metal look; the bar is a dark glass pill lit along its top edge.
#include "art/HudArt.h"

#include <algorithm>
#include <array>

#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

namespace tools {
namespace {

constexpr Rgba kIconShadow = {0.02f, 0.02f, 0.08f, 1};

BevelLook GoldLook(float topY, float bottomY, float size) {
  return {.top = {1.0f, 0.94f, 0.52f, 1},
          .bottom = {0.97f, 0.60f, 0.10f, 1},
          .topY = topY,
          .bottomY = bottomY,
          .bevel = std::max(2.5f, size * 0.045f),
          .light = 0.6f,
          .dark = 0.5f,
          .shade = {0.66f, 0.34f, 0.02f, 1},
          .gloss = 0.2f,
          .outline = {0.38f, 0.19f, 0.03f, 1},
          .outlineWidth = std::max(1.5f, size * 0.02f)};
}

// A gold shape with a soft shadow under it.
template <class Distance>
Canvas GoldIcon(int size, const Distance& shape, float topY, float bottomY) {
  const float s = static_cast<float>(size);
  Canvas canvas(size, size);
  auto grown = [&](float x, float y) { return shape(x, y) - 0.02f * s; };
  canvas.Over(ShapeShadow(size, size, grown, 0, 0.04f * s, 0.03f * s, 0.5f, kIconShadow, 2));
  const BevelLook look = GoldLook(topY, bottomY, s);
  canvas.Paint([&](float x, float y) { return BevelPixel(x, y, shape, look); });
  return canvas;
}

}  // namespace

Image DrawTopBar(const TopBarShape& shape) {
  const int width = shape.border[0] + shape.border[2] + 16;
  const int height = shape.height;
  // The glass pane sits 12 px below the top and leaves 24 px under it for the shadow; its
  // corners round with its height.
  const float left = 16, top = 12, bottom = static_cast<float>(height - 24);
  const float radius = 46 * static_cast<float>(height) / 200;
  auto bar = [=](float x, float y) {
    return RoundedBoxDistance(x, y, width / 2.0f, (top + bottom) / 2, width / 2.0f - left, (bottom - top) / 2, radius);
  };
  Canvas canvas(width, height);
  canvas.Over(ShapeShadow(width, height, bar, 0, 8, 8, 0.5f, kIconShadow, 2));
  const BevelLook look = {.top = {0.23f, 0.19f, 0.46f, 0.95f},
                          .bottom = {0.13f, 0.11f, 0.30f, 0.95f},
                          .topY = top,
                          .bottomY = bottom,
                          .bevel = 7,
                          .light = 0.3f,
                          .dark = 0.4f,
                          .shade = {0.07f, 0.06f, 0.17f, 0.95f},
                          .outline = {0.05f, 0.04f, 0.13f, 0.95f},
                          .outlineWidth = 1.5f};
  canvas.Paint([&](float x, float y) {
    Rgba c = BevelPixel(x, y, bar, look);
    // A fine light line just inside the edge, like the rim of a glass pane.
    const float d = bar(x, y);
    if (d < -2.0f && d > -4.0f) c = Lerp(c, {0.52f, 0.47f, 0.92f, c.a}, 0.35f);
    return c;
  });
  return canvas.ToImage();
}

// A trophy cup: a bowl with two handles on a stem and a two-step base, a star on the bowl.
Image DrawCup() {
  auto cup = [](float x, float y) {
    const float bowl = std::max(CircleDistance(x, y, 48, 18, 27), 17 - y) - 3;
    // Each handle is the outer half of a ring; side is +1 on the left, -1 on the right.
    auto handle = [&](float cx, float side) {
      const float ring = std::abs(std::hypot(x - cx, y - 26) - 9) - 3.5f;
      return std::max(ring, side * (x - cx) - 2);
    };
    const float handles = std::min(handle(22, 1), handle(74, -1));
    const std::array<Point, 4> stem = {Point{43, 44}, Point{53, 44}, Point{51.5f, 64}, Point{44.5f, 64}};
    const float stand = std::min({PolygonDistance(x, y, stem) - 1, RoundedBoxDistance(x, y, 48, 68, 17, 5, 3),
                                  RoundedBoxDistance(x, y, 48, 79, 24, 6.5f, 3)});
    return std::min({bowl, handles, stand});
  };
  return GoldIcon(kCupSize, cup, 10, 86).ToImage();
}

// A three-pointed crown with balls on its points and a band at its foot.
Image DrawCrown() {
  auto crown = [](float x, float y) {
    const std::array<Point, 7> body = {Point{12, 44}, Point{9, 20},  Point{21, 31}, Point{32, 14},
                                       Point{43, 31}, Point{55, 20}, Point{52, 44}};
    const float points = PolygonDistance(x, y, body) - 1.5f;
    const float balls = std::min(
        {CircleDistance(x, y, 9, 17, 4.5f), CircleDistance(x, y, 32, 11, 4.5f), CircleDistance(x, y, 55, 17, 4.5f)});
    const float band = RoundedBoxDistance(x, y, 32, 48, 21, 5.5f, 2.5f);
    return std::min({points, balls, band});
  };
  Canvas canvas = GoldIcon(kCrownSize, crown, 8, 54);
  // Jewels on the band: a ruby between two sapphires.
  struct Jewel {
    float x;
    float r;
    Rgba colour;
  };
  constexpr Jewel jewels[] = {
      {20, 2.6f, {0.25f, 0.62f, 1.0f, 1}}, {32, 3.2f, {0.97f, 0.25f, 0.35f, 1}}, {44, 2.6f, {0.25f, 0.62f, 1.0f, 1}}};
  for (const Jewel& jewel : jewels) {
    auto gem = [&](float x, float y) { return CircleDistance(x, y, jewel.x, 48, jewel.r); };
    const BevelLook look = {.top = Lerp(jewel.colour, kWhite, 0.35f),
                            .bottom = Scaled(jewel.colour, 0.75f),
                            .topY = 48 - jewel.r,
                            .bottomY = 48 + jewel.r,
                            .bevel = 1.2f,
                            .shade = Scaled(jewel.colour, 0.45f),
                            .outline = {0.38f, 0.19f, 0.03f, 0.8f},
                            .outlineWidth = 0.8f};
    canvas.Paint([&](float x, float y) { return BevelPixel(x, y, gem, look); });
  }
  return canvas.ToImage();
}

}  // namespace tools
