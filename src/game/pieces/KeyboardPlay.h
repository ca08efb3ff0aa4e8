// Play without a mouse: 1, 2 and 3 pick a rack piece up onto the board, the arrow keys move it a
// cell at a time, Enter or Space drops it. It holds the drag component's virtual finger, as the
// demo does, so the ghost, the line preview, the rules, sounds and animations are the drag's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/Vec2.h"

namespace octile {

class Grid;
class NextViewerControl;
class PlaneView;

class KeyboardPlay : public engine::ComponentT<KeyboardPlay> {
 public:
  void Start() override;
  void Update() override;

  bool carrying() const { return carrying_; }
  // The board cell the carried piece's first cell is over.
  Vec2 target() const { return target_; }

 private:
  void PickUp(int slot);
  void Move(int rows, int cols);
  void Drop();
  // The pointer or a new game took the piece: the finger goes back to the pointer.
  void LetGo();
  void Aim();

  Grid* grid = nullptr;
  NextViewerControl* nextViewerCtr = nullptr;
  PlaneView* planeView = nullptr;
  engine::Vector2 offset{};  // the first carried cell from the piece's centre, in cells
  Vec2 target_;
  Vec2 lowest, highest;  // the piece's cells from its first one: the target's bounds follow
  bool carrying_ = false;
};

}  // namespace octile
