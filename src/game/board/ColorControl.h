// The block sprites: six colours (0 to 5) and the grey block (6), from the sheet "BlockAlias",
// or with the colour-blind marks on, from "BlockAliasMarked" (the same blocks, each colour with
// a symbol of its own).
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
  std::vector<const engine::Sprite*> markedSprite;

  // Loads the sheet, before the ghost pool asks for a sprite.
  void Awake() override;
  // Every sprite of the sheet into preloadSprite; nothing without a renderer (logic tests
  // fill preloadSprite themselves).
  void Load();
  // Null for an index the sheet doesn't hold.
  const engine::Sprite* GetSpriteData(int index) const;
  // Every block drawn from now on, and every one drawn now, with or without its mark.
  void SetMarks(bool on);
  bool marks() const { return marks_; }

 private:
  const std::vector<const engine::Sprite*>& Shown() const { return marks_ ? markedSprite : preloadSprite; }

  bool marks_ = false;
};

}  // namespace octile
