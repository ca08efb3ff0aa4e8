// The landing ghost: while a held piece is over a cell that accepts it, squares in the
// piece's colour show where its cells would land. Squares are pooled, never destroyed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace octile {

class ColorControl;
class CubeUnit;

class GroundView : public engine::ComponentT<GroundView> {
 public:
  static constexpr int kStartSquares = 9;

  // Scene data: one ghost square with a sprite renderer; its look apart from the sprite.
  const engine::GameObject* groundTemplate = nullptr;
  std::vector<engine::GameObject*> listBlock;
  ColorControl* colorCtr = nullptr;
  // True while the square at the same index is on the board.
  std::vector<bool> check;
  engine::Vector3 vecDown{0, -100, 0};

  // Makes the first squares; the block sprites must be loaded already.
  void Awake() override;
  // The ghost of the piece with its first cell on (row, col).
  void SetPattem(const std::vector<CubeUnit*>& listUnit, int row, int col);
  // Parks every square from fromIndex on.
  void HideFromBlock(int fromIndex);

 private:
  engine::GameObject* GetCube();
};

}  // namespace octile
