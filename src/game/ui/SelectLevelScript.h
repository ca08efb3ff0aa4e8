// The level-select panel: a table of entries in which every level up to "maxlevel" is open with
// its stars and every later one locked. Nothing in the game opens it; scene events (the debug
// keys) do. Choosing an open level stores it as the selected level and closes the panel.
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
  bool isSelected = false;  // a level was chosen since the last ReSet

  // Builds the table once.
  void Preload();
  // Entries locked and opened from the settings; the panel hidden.
  void ReSet();
  void SetActive(bool isActive);
  // An open entry's tap, once it has grown: "level" = `level`, the panel closed.
  void Choose(int level);

 private:
  void ResetContentTable();
};

}  // namespace octile
