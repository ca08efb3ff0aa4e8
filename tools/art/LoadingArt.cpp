// The fader's cover and the loading screen, kept dark so the board's colours carry the screen.
#include "art/LoadingArt.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "art/BoardArt.h"
#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Lettering.h"
#include "common/Shapes.h"

namespace tools {

// Uniform white stretches to any size without visible change, so a 4 by 4 picture is enough.
Image DrawCover() { return Image(4, 4, kWhite); }

// The corner radius equals half the height, which turns the box into a pill. Between the two 28 px
// end caps lies a 16 px straight stretch, so the picture is 72 by 56 and the caps keep their shape
// when the middle is stretched.
Image DrawBarBack() {
  constexpr int width = 2 * kBarBackBorder + 16, height = 2 * kBarBackBorder;
  auto track = [](float x, float y) {
    return RoundedBoxDistance(x, y, width / 2.0f, height / 2.0f, width / 2.0f, height / 2.0f, kBarBackBorder);
  };
  const Rgba well = {0.06f, 0.05f, 0.15f, 0.92f};
  const Rgba rim = {0.40f, 0.36f, 0.75f, 0.95f};
  Canvas canvas(width, height);
  canvas.Paint([&](float x, float y) {
    const float d = track(x, y);
    if (d >= 0) return Rgba{};
    // A dark line takes the outermost 1.5 px; the rim shading below subtracts the same 1.5 so that
    // it starts at the line's inner edge.
    if (d > -1.5f) return Rgba{0.03f, 0.02f, 0.09f, 0.95f};
    float gx = 0, gy = 0;
    InwardDirection(x, y, track, gx, gy);
    // Recessed: shadow under the top edge, light caught along the bottom.
    const float shade = RimShade(-d - 1.5f, gx, gy, 8, 5);
    // The signs are used the opposite way from BevelPixel: a positive shade, which would light a
    // raised rim, darkens here, and that makes the track look sunken.
    return shade > 0 ? Lerp(well, {0.0f, 0.0f, 0.03f, 0.95f}, shade * 0.8f) : Lerp(well, rim, -shade * 0.8f);
  });
  return canvas.ToImage();
}

// The same pill construction as the track, at 60 by 44 px, but raised. The look sets no outline,
// so pixels on or outside the edge stay transparent.
Image DrawBarFill() {
  constexpr int width = 2 * kBarFillBorder + 16, height = 2 * kBarFillBorder;
  auto fill = [](float x, float y) {
    return RoundedBoxDistance(x, y, width / 2.0f, height / 2.0f, width / 2.0f, height / 2.0f, kBarFillBorder);
  };
  const BevelLook look = {.top = {0.58f, 1.0f, 0.98f, 1},
                          .bottom = {0.10f, 0.55f, 1.0f, 1},
                          .topY = 0,
                          .bottomY = height,
                          .bevel = 6,
                          .light = 0.5f,
                          .dark = 0.4f,
                          .shade = {0.05f, 0.30f, 0.70f, 1},
                          .gloss = 0.3f};
  Canvas canvas(width, height);
  canvas.Paint([&](float x, float y) { return BevelPixel(x, y, fill, look); });
  return canvas.ToImage();
}

Image DrawLogo(const std::string& fontDir) {
  constexpr int width = 840, height = 240;
  constexpr float tile = 122, gap = 12;
  constexpr float scale = kTile / tile;  // logo pixels to block-picture pixels
  constexpr char kLetters[] = "OCTILE";
  constexpr float kTilt[] = {-6, 4, -3, 5, -4, 6};
  constexpr float kLift[] = {-7, 6, -5, 7, -6, 5};
  constexpr float pi = std::numbers::pi_v<float>;

  struct Tile {
    float cx, cy, cos, sin;
    Rgba colour;
    Lettering letter;
  };
  std::vector<Tile> tiles(6);
  for (int i = 0; i < 6; ++i) {
    Tile& t = tiles[i];
    // Tile centres are 134 px apart, from x = 85 to x = 755, which leaves 24 px at either end
    // before the tilt.
    t.cx = width / 2.0f + (i - 2.5f) * (tile + gap);
    t.cy = height / 2.0f - 6 + kLift[i];
    t.cos = std::cos(kTilt[i] * pi / 180);
    t.sin = std::sin(kTilt[i] * pi / 180);
    t.colour = BlockColours()[i];
    std::string error;
    // The last argument pads the letter by 8 px, room for the 4.5 px that letterAt grows it by.
    if (!t.letter.Render({fontDir + "/Comfortaa-Bold.ttf", std::string(1, kLetters[i]), 110, 0, 8}, error)) {
      throw std::runtime_error(error);
    }
  }
  // A point in a tile's own frame (block-picture pixels, unrotated).
  auto local = [&](const Tile& t, float x, float y, float& lx, float& ly) {
    const float dx = x - t.cx, dy = y - t.cy;
    // The inverse of the tile's rotation, so a positive tilt turns the tile clockwise on screen, y
    // running downwards.
    lx = (dx * t.cos + dy * t.sin) * scale + kTile / 2.0f;
    ly = (-dx * t.sin + dy * t.cos) * scale + kTile / 2.0f;
  };
  // The letter's distance at a tile-frame point: its ink centred on the tile, grown a little.
  auto letterAt = [&](const Tile& t, float lx, float ly) {
    const Lettering& l = t.letter;
    const float ox = (l.InkLeft() + l.InkRight()) / 2, oy = (l.InkTop() + l.InkBottom()) / 2;
    // Dividing by scale returns to logo pixels, the size the letter was rendered at; the extra 2
    // sets it slightly below the tile's centre.
    return l.Distance((lx - kTile / 2.0f) / scale + ox, (ly - kTile / 2.0f - 2) / scale + oy) - 4.5f;
  };
  auto tilesShape = [&](float x, float y) {
    float best = 1e9f;
    for (const Tile& t : tiles) {
      float lx = 0, ly = 0;
      local(t, x, y, lx, ly);
      best = std::min(best, RoundedBoxDistance(lx, ly, kTile / 2.0f, kTile / 2.0f, 55, 55, 19) / scale);
    }
    return best;
  };

  Canvas canvas(width, height);
  canvas.Over(ShapeShadow(width, height, tilesShape, 0, 10, 9, 0.6f, {0.02f, 0.02f, 0.08f, 1}, 2));
  canvas.Paint([&](float x, float y) {
    for (const Tile& t : tiles) {
      float lx = 0, ly = 0;
      local(t, x, y, lx, ly);
      Rgba c = BlockFace(lx, ly, t.colour);
      // Outside this tile, so try the next one; letters are therefore clipped to their tiles.
      if (c.a <= 0) continue;
      // The letter: white, pressed into the face with a shadow in the block's deep colour.
      if (letterAt(t, lx, ly - 4.5f) < 0) c = Lerp(c, Scaled(t.colour, 0.42f), 0.75f);
      if (letterAt(t, lx, ly) < 0) {
        // The letter's tint runs from white at ly = 20 to pale blue at ly = 96.
        const float v = Clamp01((ly - 20) / 76);
        c = Lerp(kWhite, {0.90f, 0.92f, 1.0f, 1}, v);
      }
      return c;
    }
    return Rgba{};
  });
  return canvas.ToImage();
}

}  // namespace tools
