// The hint markers: where the last placeable piece still fits. Markers are pooled and hidden
// by deactivation, never destroyed.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace octile {

class CubeUnit;

class ShowHelpCtr : public engine::ComponentT<ShowHelpCtr> {
 public:
  // Scene data: one hint marker.
  const engine::GameObject* groundTemplate = nullptr;
  std::vector<engine::GameObject*> listBlockDisable;
  std::vector<engine::GameObject*> listBlockActive;

  // A marker on every cell the piece covers with its first cell on posValid (x column, y row).
  void ShowHelp(const std::vector<CubeUnit*>& listBlock, engine::Vector2 posValid);
  void HideAllBlock();
  // The last marker put back (shown again), or a new one.
  engine::GameObject* GetBlock();
  void SetBlock(engine::GameObject* block);
  // Makes markers up to `count` ready (the largest piece's cells), so that a hint clones none.
  void WarmPool(std::size_t count);
};

}  // namespace octile
