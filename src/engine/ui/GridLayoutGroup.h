// Lays out the active children of a UI element in a grid of equal cells: row by row from the
// upper-left corner, a fixed number of columns, the whole block aligned in the element.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine::ui {

class GridLayoutGroup : public ComponentT<GridLayoutGroup> {
 public:
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { spacing_ = s; }
  int columnCount() const { return columnCount_; }
  void SetColumnCount(int n) { columnCount_ = n < 1 ? 1 : n; }
  // Where the block of cells sits in the element's rectangle.
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  // Places every active child in its cell of `rect` (this element's local rectangle). The
  // canvas calls it before it draws or hit-tests the children.
  void LayOut(const Rect& rect);
  // And once a frame: the pointer hit-tests only when it has something to find, and a run
  // without drawing would otherwise leave the cells where they were.
  void Update() override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{};
  int columnCount_ = 1;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
