/*
 * Fills the level table, then lets the stored highest level decide which entries answer a tap.
 * Preload ties each entry's click to Choose, which records the level and hides the panel. ReSet
 * belongs after Preload: until then listUnit is empty and nothing gets locked or opened.
 */
#include "game/ui/SelectLevelScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MainAudio.h"
#include "game/settings/Settings.h"
#include "game/ui/AddSelectItem.h"
#include "game/ui/ItemUnit.h"

namespace octile {

void SelectLevelScript::Preload() {
  addScript->CreateTable();
  listUnit = addScript->listUnit;
  // Laid out at once: the entries stand apart (and so do their hit areas) before the panel
  // first shows and its layout runs.
  if (engine::ui::GridLayoutGroup* grid = addScript->grid)
    grid->LayOut(engine::ui::RectTransform::SpaceOf(addScript->gameObject()).rect);
  // The level is copied now, so a later change of unit->index would not reach this handler.
  for (ItemUnit* unit : listUnit) unit->onClick.Add([this, level = unit->index] { Choose(level); });
}

void SelectLevelScript::Choose(int level) {
  isSelected = true;
  Settings::SetLevel(level);
  if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(TypeAudio::SoundClick);
  SetActive(false);
}

void SelectLevelScript::ReSet() {
  isSelected = false;
  ResetContentTable();
  SetActive(false);
}

void SelectLevelScript::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void SelectLevelScript::ResetContentTable() {
  const int maxLv = Settings::GetMaxLevel();
  for (std::size_t k = 0; k < listUnit.size(); ++k) {
    ItemUnit* unit = listUnit[k];
    // Position decides, not unit->index: with maxLv 3, k 0 to 2 open and k 3 onward lock.
    if (static_cast<int>(k) + 1 > maxLv) {
      unit->SetLock();
      unit->SetEnabled(false);
    } else {
      unit->SetOpen(maxLv);
      unit->SetEnabled(true);
    }
  }
}

}  // namespace octile
