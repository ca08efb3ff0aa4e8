// Translucent rectangles on the software renderer. Its blended fill mixes pixel by pixel in
// generic code; an alpha-modulated copy of a texture without an alpha channel takes its fast
// blit and gives the same pixels in about half the time. So a large translucent fill becomes
// copies of a small tile of its colour, one tile kept per recent colour.
#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/SdlHandles.h"

namespace engine {

class FillTiles {
 public:
  static constexpr int kTileSize = 256;
  // Smaller fills gain too little to pay for the copies.
  static constexpr long kMinPixels = 64L * 64;

  explicit FillTiles(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Blends (r, g, b) at alpha `a` (1..254) over `d`; false when the rectangle is too small or no
  // tile could be made, and the caller fills as usual.
  bool Fill(const SDL_Rect& d, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

 private:
  struct Tile {
    std::uint32_t rgb = 0;
    std::uint64_t lastUse = 0;
    TexturePtr texture;
  };
  SDL_Texture* TileOf(std::uint32_t rgb);

  SDL_Renderer* renderer_;
  std::array<Tile, 4> tiles_;
  std::uint64_t uses_ = 0;
};

}  // namespace engine
