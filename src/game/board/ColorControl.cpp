#include "game/board/ColorControl.h"

#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"

namespace octile {

void ColorControl::Awake() { Load(); }

void ColorControl::Load() {
  engine::Graphics* graphics = engine::App::Current().graphics();
  if (!graphics) return;
  preloadSprite.clear();
  for (const engine::Sprite& sprite : graphics->LoadSprites("sprites/BlockAlias")) preloadSprite.push_back(&sprite);
  if (preloadSprite.size() <= kGraySprite)
    engine::Log::Line("Block sprites: sprites/BlockAlias holds " + std::to_string(preloadSprite.size()) + " of " +
                      std::to_string(kGraySprite + 1) + "; the missing ones draw nothing");
}

const engine::Sprite* ColorControl::GetSpriteData(int index) const {
  // No renderer (--no-render), or a sheet short of sprites: that block draws nothing rather than
  // read past the end.
  if (index < 0 || index >= static_cast<int>(preloadSprite.size())) return nullptr;
  return preloadSprite[static_cast<std::size_t>(index)];
}

}  // namespace octile
