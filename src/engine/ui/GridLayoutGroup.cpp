/*
 * Sizes the block from the children that count, aligns it in the given rectangle, then writes
 * anchors, size and position into each child's RectTransform. Those writes replace what the child
 * held, and later space queries read them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::Update() { LayOut(RectTransform::SpaceOf(gameObject()).rect); }

void GridLayoutGroup::LayOut(const Rect& rect) {
  int count = 0;
  for (const GameObject* child : gameObject().children())
    if (child->activeSelf() && child->GetComponent<RectTransform>()) ++count;
  if (count == 0) return;
  // Fewer children than columns narrow the block, so a short single row is aligned by its real
  // width.
  const int cols = count < columnCount_ ? count : columnCount_;
  // Rounds up: 5 children in 3 columns need (5 + 2) / 3 = 2 rows.
  const int rows = (count + columnCount_ - 1) / columnCount_;
  const Vector2 block{cols * cellSize_.x + (cols - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
  const Vector2 f = AnchorFraction(childAlignment_);  // from the left, from the top
  // The block's upper-left corner, measured from the element's upper-left corner (y up).
  const Vector2 origin{(rect.w - block.x) * f.x, -(rect.h - block.y) * f.y};
  int i = 0;
  for (GameObject* child : gameObject().children()) {
    auto* rt = child->GetComponent<RectTransform>();
    if (!child->activeSelf() || !rt) continue;
    const int row = i / columnCount_, col = i % columnCount_;
    ++i;
    const Vector2 cellTopLeft{origin.x + col * (cellSize_.x + spacing_.x), origin.y - row * (cellSize_.y + spacing_.y)};
    const Vector2 pv = rt->pivot();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetSizeDelta(cellSize_);
    // The position is the pivot's: in a 100x100 cell a centred pivot sits 50 right of and 50 below
    // the cell's corner.
    rt->SetAnchoredPosition({cellTopLeft.x + pv.x * cellSize_.x, cellTopLeft.y - (1 - pv.y) * cellSize_.y});
  }
}

}  // namespace engine::ui
