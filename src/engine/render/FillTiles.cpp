#include "engine/render/FillTiles.h"

#include <algorithm>
#include <vector>

namespace engine {

SDL_Texture* FillTiles::TileOf(std::uint32_t rgb) {
  ++uses_;
  Tile* slot = &tiles_[0];
  for (Tile& t : tiles_) {
    if (t.texture && t.rgb == rgb) {
      t.lastUse = uses_;
      return t.texture.get();
    }
    if (!t.texture || (slot->texture && t.lastUse < slot->lastUse)) slot = &t;
  }
  TexturePtr texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kTileSize, kTileSize));
  if (!texture) return nullptr;
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kTileSize) * kTileSize, 0xff000000u | rgb);
  if (SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kTileSize * 4) != 0) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  *slot = {rgb, uses_, std::move(texture)};
  return slot->texture.get();
}

bool FillTiles::Fill(const SDL_Rect& d, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (static_cast<long>(d.w) * d.h < kMinPixels) return false;
  SDL_Texture* tile = TileOf(std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b);
  if (!tile) return false;
  SDL_SetTextureAlphaMod(tile, a);
  for (int y = d.y; y < d.y + d.h; y += kTileSize)
    for (int x = d.x; x < d.x + d.w; x += kTileSize) {
      const int w = std::min(kTileSize, d.x + d.w - x), h = std::min(kTileSize, d.y + d.h - y);
      const SDL_Rect src{0, 0, w, h}, dst{x, y, w, h};
      SDL_RenderCopy(renderer_, tile, &src, &dst);
    }
  return true;
}

}  // namespace engine
