#include "game/board/ColorControl.h"

#include <algorithm>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"

namespace octile {

void ColorControl::Awake() { Load(); }

void ColorControl::Load() {
  engine::Graphics* graphics = engine::App::Current().graphics();
  if (!graphics) return;
  preloadSprite.clear();
  for (const engine::Sprite& sprite : graphics->LoadSprites("sprites/BlockAlias")) preloadSprite.push_back(&sprite);
  markedSprite.clear();
  for (const engine::Sprite& sprite : graphics->LoadSprites("sprites/BlockAliasMarked"))
    markedSprite.push_back(&sprite);
  if (preloadSprite.size() <= kGraySprite)
    engine::Log::Line("Block sprites: sprites/BlockAlias holds " + std::to_string(preloadSprite.size()) + " of " +
                      std::to_string(kGraySprite + 1) + "; the missing ones draw nothing");
}

const engine::Sprite* ColorControl::GetSpriteData(int index) const {
  // No renderer (--no-render), or a sheet short of sprites: that block draws nothing rather than
  // read past the end.
  const std::vector<const engine::Sprite*>& sprites = Shown();
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return sprites[static_cast<std::size_t>(index)];
}

void ColorControl::SetMarks(bool on) {
  if (on == marks_) return;
  const std::vector<const engine::Sprite*>& from = Shown();
  marks_ = on;
  const std::vector<const engine::Sprite*>& to = Shown();
  // Board, rack, carried cells and the ghost hold their sprites: each takes its other look. A
  // switch is a tap on the pause panel, so a walk over the scene is cheap enough.
  std::vector<engine::SpriteRenderer*> renderers;
  for (const engine::GameObject* root : gameObject().scene().roots()) root->GetComponentsInChildren(renderers, true);
  for (engine::SpriteRenderer* renderer : renderers) {
    const auto at = std::find(from.begin(), from.end(), renderer->sprite());
    const auto index = static_cast<std::size_t>(at - from.begin());
    if (at != from.end() && index < to.size()) renderer->SetSprite(to[index]);
  }
}

}  // namespace octile
