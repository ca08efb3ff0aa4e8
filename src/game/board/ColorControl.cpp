#include "game/board/ColorControl.h"

#include <cassert>

#include "engine/app/App.h"
#include "engine/render/Graphics.h"

namespace octile {

void ColorControl::Awake() { Load(); }

void ColorControl::Load() {
  engine::Graphics* graphics = engine::App::Current().graphics();
  if (!graphics) return;
  preloadSprite.clear();
  for (const engine::Sprite& sprite : graphics->LoadSprites("sprites/BlockAlias")) preloadSprite.push_back(&sprite);
}

const engine::Sprite* ColorControl::GetSpriteData(int index) const {
  if (preloadSprite.empty()) return nullptr;  // no renderer (--no-render): cells draw nothing
  assert(index >= 0 && index < static_cast<int>(preloadSprite.size()) && "block sprite index out of range");
  return preloadSprite[index];
}

}  // namespace octile
