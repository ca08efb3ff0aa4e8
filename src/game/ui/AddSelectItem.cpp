/*
 * Fills listUnit with cloned entries, one AddItem call per cell, with count as both the next slot
 * and the source of the level number.
 */
#include "game/ui/AddSelectItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ui/ItemUnit.h"

namespace octile {

void AddSelectItem::CreateTable() {
  // Sized first because AddItem writes by index rather than appending.
  listUnit.assign(static_cast<std::size_t>(row * col), nullptr);
  for (int c = 0; c < col; ++c)
    for (int r = 0; r < row; ++r) AddItem();
}

void AddSelectItem::AddItem() {
  engine::GameObject* entry = gameObject().scene().Instantiate(*item);
  entry->SetParent(&gameObject());
  entry->transform().SetLocalScale({1, 1, 1});
  auto* unit = entry->GetComponent<ItemUnit>();
  listUnit[static_cast<std::size_t>(count)] = unit;
  unit->index = count + 1;
  ++count;
}

}  // namespace octile
