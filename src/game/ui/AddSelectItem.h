// Builds the level table once: row x col clones of the entry template under this object, in
// order, numbered from 1. The grid layout on the object places them.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
namespace ui {
class GridLayoutGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace octile {

class ItemUnit;

class AddSelectItem : public engine::ComponentT<AddSelectItem> {
 public:
  engine::GameObject* item = nullptr;  // carries an ItemUnit
  int row = 0;
  int col = 0;
  float height = 0;                             // read by nothing
  engine::ui::GridLayoutGroup* grid = nullptr;  // the layout that places the entries
  engine::ui::RectTransform* rec = nullptr;     // read by nothing
  std::vector<ItemUnit*> listUnit;

  void CreateTable();

 private:
  void AddItem();

  int count = 0;
};

}  // namespace octile
