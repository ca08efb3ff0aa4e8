// The block sprites: six colours (0 to 5) and the grey block (6), from the sheet "BlockAlias".
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/settings/GameDefine.h"

namespace engine {
class Sprite;
}

namespace octile {

class ColorControl : public engine::ComponentT<ColorControl> {
 public:
  static constexpr int kGraySprite = GameDefine::colorCount;  // after the colours' own

  // In the sheet's order; the renderer owns the sprites.
  std::vector<const engine::Sprite*> preloadSprite;

  // Loads the sheet, before the ghost pool asks for a sprite.
  void Awake() override;
  // Every sprite of the sheet into preloadSprite; nothing without a renderer (logic tests
  // fill preloadSprite themselves).
  void Load();
  const engine::Sprite* GetSpriteData(int index) const;
};

}  // namespace octile
