/*
 * Each fill asks TileOf for a tile in the opaque colour, then sets the alpha on that texture and
 * lays copies of it from the top-left corner, row by row. Since a tile's key is its colour alone,
 * fills of one colour at different alphas share it.
 */
#include "engine/render/FillTiles.h"

#include <algorithm>

namespace engine {

SDL_Texture* FillTiles::TileOf(std::uint32_t rgb) {
  ++uses_;
  Tile* slot = &tiles_[0];
  for (Tile& t : tiles_) {
    if (t.texture && t.rgb == rgb) {
      t.lastUse = uses_;
      return t.texture.get();
    }
    // An empty slot beats a used one, and among used ones the oldest lastUse wins.
    if (!t.texture || (slot->texture && t.lastUse < slot->lastUse)) slot = &t;
  }
  // The least used tile takes the colour: refilled in place, so a colour that changes every
  // frame (a grey-scale fade) makes no texture and no buffer.
  if (!slot->texture) {
    slot->texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kTileSize, kTileSize));
    if (!slot->texture) return nullptr;
    SDL_SetTextureBlendMode(slot->texture.get(), SDL_BLENDMODE_BLEND);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(slot->texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
  for (int y = 0; y < kTileSize; ++y) {
    // The pitch counts bytes and may exceed kTileSize * 4.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    std::fill(row, row + kTileSize, 0xff000000u | rgb);
  }
  SDL_UnlockTexture(slot->texture.get());
  slot->rgb = rgb;
  slot->lastUse = uses_;
  return slot->texture.get();
}

bool FillTiles::Fill(const SDL_Rect& d, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (static_cast<long>(d.w) * d.h < kMinPixels) return false;
  SDL_Texture* tile = TileOf(std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b);
  if (!tile) return false;
  SDL_SetTextureAlphaMod(tile, a);
  for (int y = d.y; y < d.y + d.h; y += kTileSize)
    for (int x = d.x; x < d.x + d.w; x += kTileSize) {
      // Edge tiles are cut, not scaled: a width of 300 takes 256, then 44.
      const int w = std::min(kTileSize, d.x + d.w - x), h = std::min(kTileSize, d.y + d.h - y);
      const SDL_Rect src{0, 0, w, h}, dst{x, y, w, h};
      SDL_RenderCopy(renderer_, tile, &src, &dst);
    }
  return true;
}

}  // namespace engine
