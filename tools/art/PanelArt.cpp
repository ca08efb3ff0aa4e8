// Panels are dark glass with a lit rim; boxes are recessed wells ringed in their colour.
#include "art/PanelArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/LetteringArt.h"
#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

namespace tools {
namespace {

constexpr Rgba kShadow = {0.02f, 0.02f, 0.08f, 1};

// A rounded box filling a `size` square but for `margin`, as a distance field.
auto SquareBox(float size, float margin, float radius) {
  return [=](float x, float y) {
    const float half = size / 2 - margin;
    return RoundedBoxDistance(x, y, size / 2, size / 2, half, half, radius);
  };
}

// A recessed well: dark, shaded under its top edge, ringed in `ring` with a soft halo of it.
Image DrawWell(const Rgba& ring) {
  constexpr int size = 2 * kBoxBorder + 16;
  auto box = SquareBox(size, kBoxMargin, 40);
  Canvas canvas(size, size);
  canvas.Over(ShapeShadow(size, size, box, 0, 0, 5, 0.45f, ring, 2));
  const Rgba well = {0.05f, 0.05f, 0.14f, 0.92f};
  canvas.Paint([&](float x, float y) {
    const float d = box(x, y);
    if (d >= 0) return Rgba{};
    const float depth = -d;
    if (depth < 3.5f) {
      // The ring: lighter on its upper half.
      const float t = Clamp01((y - kBoxMargin) / (size - 2 * kBoxMargin));
      return Lerp(Lerp(ring, kWhite, 0.35f), Scaled(ring, 0.8f), t);
    }
    float gx = 0, gy = 0;
    InwardDirection(x, y, box, gx, gy);
    // Recessed: the rim that faces the light lies in shadow, the far one catches a little.
    const float shade = RimShade(depth - 3.5f, gx, gy, 12, 6);
    Rgba c = shade > 0 ? Lerp(well, {0, 0, 0.02f, 0.96f}, shade * 0.8f)
                       : Lerp(well, WithAlpha(Scaled(ring, 0.5f), well.a), -shade * 0.5f);
    return c;
  });
  return canvas.ToImage();
}

}  // namespace

Image DrawCentrePanel() {
  constexpr int size = 2 * kPanelBorder + 32;
  auto panel = SquareBox(size, kPanelMargin, 64);
  Canvas canvas(size, size);
  canvas.Over(ShapeShadow(size, size, panel, 0, 0, 12, 0.35f, {0.48f, 0.36f, 1.0f, 1}, 2));
  canvas.Over(ShapeShadow(size, size, panel, 0, 12, 12, 0.55f, kShadow, 2));
  const BevelLook look = {.top = {0.14f, 0.12f, 0.31f, 0.98f},
                          .bottom = {0.14f, 0.12f, 0.31f, 0.98f},
                          .bevel = 9,
                          .light = 0.3f,
                          .dark = 0.5f,
                          .shade = {0.07f, 0.06f, 0.17f, 0.98f},
                          .outline = {0.05f, 0.04f, 0.13f, 0.98f},
                          .outlineWidth = 1.5f};
  canvas.Paint([&](float x, float y) {
    Rgba c = BevelPixel(x, y, panel, look);
    const float d = panel(x, y);
    if (d < -2.5f && d > -5.0f) c = Lerp(c, {0.55f, 0.48f, 0.98f, c.a}, 0.4f);
    return c;
  });
  return canvas.ToImage();
}

Image DrawScoreBox() { return DrawWell({0.30f, 0.85f, 1.0f, 1}); }
Image DrawBestBox() { return DrawWell({1.0f, 0.76f, 0.25f, 1}); }

// A coral ribbon with folded tails, ringed in gold, lettered in warm white.
Image DrawNewBest(const std::string& fontDir) {
  constexpr int width = 440;
  constexpr int height = 150;
  constexpr float bandTop = 22, bandBottom = 108, bandLeft = 56, bandRight = width - 56;
  auto band = [&](float x, float y) {
    return RoundedBoxDistance(x, y, width / 2.0f, (bandTop + bandBottom) / 2, (bandRight - bandLeft) / 2,
                              (bandBottom - bandTop) / 2, 18);
  };
  // A tail hangs lower than the band, behind it, cut with a V at its free end; where it
  // turns under the band it is in the band's shadow.
  auto tail = [&](float x, float y) {
    const float mx = x < width / 2.0f ? x : width - x;  // the right tail mirrors the left
    const std::array<Point, 5> shape = {Point{12, 44}, Point{bandLeft + 34, 44}, Point{bandLeft + 34, 128},
                                        Point{12, 128}, Point{38, 86}};
    return PolygonDistance(mx, y, shape) - 4;
  };
  auto inFold = [&](float x) { return (x < width / 2.0f ? x : width - x) > bandLeft - 2; };
  auto ribbon = [&](float x, float y) { return std::min(band(x, y), tail(x, y)); };

  Canvas canvas(width, height);
  canvas.Over(ShapeShadow(width, height, ribbon, 0, 6, 6, 0.5f, kShadow, 2));
  const Rgba gold = {1.0f, 0.80f, 0.32f, 1};
  const BevelLook tailLook = {.top = {0.80f, 0.16f, 0.34f, 1},
                              .bottom = {0.58f, 0.08f, 0.26f, 1},
                              .topY = 44,
                              .bottomY = 128,
                              .bevel = 5,
                              .light = 0.3f,
                              .shade = {0.35f, 0.03f, 0.15f, 1},
                              .outline = {0.30f, 0.03f, 0.12f, 1},
                              .outlineWidth = 2};
  canvas.Paint([&](float x, float y) {
    Rgba c = BevelPixel(x, y, tail, tailLook);
    if (c.a > 0 && inFold(x)) c = Lerp(c, {0.25f, 0.02f, 0.10f, 1}, 0.75f);
    return c;
  });
  const BevelLook bandLook = {.top = {1.0f, 0.42f, 0.50f, 1},
                              .bottom = {0.88f, 0.16f, 0.40f, 1},
                              .topY = bandTop,
                              .bottomY = bandBottom,
                              .bevel = 6,
                              .light = 0.45f,
                              .shade = {0.50f, 0.05f, 0.22f, 1},
                              .gloss = 0.15f,
                              .outline = {0.30f, 0.03f, 0.12f, 1},
                              .outlineWidth = 2};
  canvas.Paint([&](float x, float y) {
    Rgba c = BevelPixel(x, y, band, bandLook);
    const float d = band(x, y);
    // A gold stitch line just inside the edge.
    if (d < -5.0f && d > -8.0f) c = Lerp(c, gold, 0.85f);
    return c;
  });

  LetterStyle style;
  style.font = fontDir + "/Comfortaa-Bold.ttf";
  style.size = 52;
  style.tracking = 1;
  style.bold = 2.5f;
  style.top = {1.0f, 1.0f, 0.92f, 1};
  style.bottom = {1.0f, 0.84f, 0.38f, 1};
  style.gloss = 0.1f;
  style.outline = {0.36f, 0.03f, 0.13f, 1};
  style.outlineWidth = 4;
  style.side = {0.55f, 0.06f, 0.20f, 1};
  style.depth = 3;
  style.shadow = {0.2f, 0.0f, 0.08f, 0.4f};
  style.shadowOffset = 2;
  style.shadowSigma = 2;
  const Image letters = DrawLettering("NEW BEST!", style);
  canvas.Over(letters, (width - letters.Width()) / 2,
              static_cast<int>(std::lround((bandTop + bandBottom) / 2 - letters.Height() / 2.0f)));
  return canvas.ToImage();
}

namespace {
// The game-over title's lettering; `text` is lettered in it.
Image DrawTitle(const std::string& text, const std::string& fontDir) {
  LetterStyle style;
  style.font = fontDir + "/Comfortaa-Bold.ttf";
  style.size = 100;
  style.tracking = 3;
  style.bold = 4.5f;
  style.top = {1.0f, 0.72f, 0.55f, 1};
  style.bottom = {0.96f, 0.26f, 0.42f, 1};
  style.outline = {0.20f, 0.04f, 0.14f, 1};
  style.outlineWidth = 7;
  style.side = {0.52f, 0.08f, 0.24f, 1};
  style.depth = 6;
  style.shadow = {0.02f, 0.02f, 0.08f, 0.55f};
  style.shadowOffset = 5;
  style.shadowSigma = 4;
  style.glow = {1.0f, 0.35f, 0.45f, 0.35f};
  style.glowSigma = 12;
  return DrawLettering(text, style);
}

}  // namespace

Image DrawGameOverTitle(const std::string& fontDir) { return DrawTitle("GAME OVER", fontDir); }
Image DrawPausedTitle(const std::string& fontDir) { return DrawTitle("PAUSED", fontDir); }

}  // namespace tools
