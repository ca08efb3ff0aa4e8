// The level-select panel: a table of entries in which every level up to "maxlevel" is open with
// its stars and every later one locked. Nothing in the game opens it; scene events (the debug
// keys) do.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace octile {

class AddSelectItem;
class ItemUnit;

class SelectLevelScript : public engine::ComponentT<SelectLevelScript> {
 public:
  AddSelectItem* addScript = nullptr;
  std::vector<ItemUnit*> listUnit;
  bool isSelected = false;  // read by nothing

  // Builds the table once.
  void Preload();
  // Entries locked and opened from the settings; the panel hidden.
  void ReSet();
  void SetActive(bool isActive);

 private:
  void ResetContentTable();
};

}  // namespace octile
