/*
 * Keeps markers in two lists: GetBlock takes one from listBlockDisable or clones it, ShowHelp
 * places it and notes it in listBlockActive, and HideAllBlock hands them all back. ShowHelp adds
 * to the markers already showing, so an old hint has to be hidden first.
 */
#include "game/board/ShowHelpCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/board/CubeUnit.h"

namespace octile {

void ShowHelpCtr::ShowHelp(const std::vector<CubeUnit*>& listBlock, engine::Vector2 posValid) {
  // The piece must have at least one cell; its first is the one that lands on posValid.
  const CubeUnit& anchor = *listBlock.front();
  for (const CubeUnit* u : listBlock) {
    engine::GameObject* marker = GetBlock();
    marker->transform().SetPosition({posValid.x + static_cast<float>(u->indexCol - anchor.indexCol),
                                     posValid.y + static_cast<float>(u->indexRow - anchor.indexRow), 0});
    listBlockActive.push_back(marker);
  }
}

void ShowHelpCtr::HideAllBlock() {
  if (listBlockActive.empty()) return;
  for (engine::GameObject* marker : listBlockActive) SetBlock(marker);
  listBlockActive.clear();
}

engine::GameObject* ShowHelpCtr::GetBlock() {
  if (listBlockDisable.empty()) return gameObject().scene().Instantiate(*groundTemplate);
  engine::GameObject* marker = listBlockDisable.back();
  marker->SetActive(true);
  listBlockDisable.pop_back();
  return marker;
}

void ShowHelpCtr::WarmPool(std::size_t count) {
  listBlockActive.reserve(count);
  listBlockDisable.reserve(count);
  if (!groundTemplate) return;
  // Markers in use count too: for a count of 9 with 2 active and 3 idle, 4 are made.
  while (listBlockDisable.size() + listBlockActive.size() < count)
    SetBlock(gameObject().scene().Instantiate(*groundTemplate));
}

void ShowHelpCtr::SetBlock(engine::GameObject* block) {
  block->SetActive(false);
  listBlockDisable.push_back(block);
}

}  // namespace octile
