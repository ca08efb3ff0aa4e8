/*
 * Shows the ghost by moving pooled squares about: SetPattem puts one on each cell of the piece and
 * parks the rest, and HideFromBlock parks squares at vecDown. listBlock and check grow together in
 * GetCube, so an index means the same square in both.
 */
#include "game/board/GroundView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/ColorControl.h"
#include "game/board/CubeUnit.h"
#include "game/settings/PlayModeState.h"

namespace octile {

namespace {
constexpr int kFreshSprite = 1;
}  // namespace

void GroundView::Awake() {
  for (int i = 0; i < kStartSquares; ++i) GetCube();
  HideFromBlock(0);
}

engine::GameObject* GroundView::GetCube() {
  engine::GameObject* square = gameObject().scene().Instantiate(*groundTemplate);
  square->GetComponent<engine::SpriteRenderer>()->SetSprite(colorCtr->GetSpriteData(kFreshSprite));
  listBlock.push_back(square);
  // Starts true although the square is not placed yet: HideFromBlock skips squares marked false
  // and would leave a new one unparked.
  check.push_back(true);
  return square;
}

// listUnit must hold at least one cell, since the first is the anchor the others are measured
// from.
void GroundView::SetPattem(const std::vector<CubeUnit*>& listUnit, int row, int col) {
  while (listBlock.size() < listUnit.size()) GetCube();
  HideFromBlock(static_cast<int>(listUnit.size()));
  const CubeUnit& anchor = *listUnit.front();
  for (std::size_t k = 0; k < listUnit.size(); ++k) {
    const CubeUnit& u = *listUnit[k];
    PlayModeState::CURRENT_CUBE_COLOR = anchor.cubeColor;
    engine::GameObject* square = listBlock[k];
    square->GetComponent<engine::SpriteRenderer>()->SetSprite(colorCtr->GetSpriteData(anchor.cubeColor));
    // With the anchor at indexCol 1, indexRow 0 and the target at row 3, col 4, a cell at indexCol
    // 0, indexRow 1 lands at x 3, y 4.
    square->transform().SetPosition({static_cast<float>(col + u.indexCol - anchor.indexCol),
                                     static_cast<float>(row + u.indexRow - anchor.indexRow), 0});
    check[k] = true;
  }
}

void GroundView::HideFromBlock(int fromIndex) {
  // Below zero means every square, not a wrapped-around index past the end.
  for (std::size_t k = static_cast<std::size_t>(std::max(fromIndex, 0)); k < listBlock.size(); ++k) {
    if (!check[k]) continue;
    listBlock[k]->transform().SetPosition(vecDown);
    check[k] = false;
  }
}

}  // namespace octile
