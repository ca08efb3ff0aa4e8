#include "game/pieces/KeyboardPlay.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"

namespace octile {

namespace {
using engine::Input;

constexpr const char* kSlotKeys[] = {"1", "2", "3"};

bool DropKey() { return Input::keyDown("return") || Input::keyDown("space") || Input::keyDown("keypad enter"); }
}  // namespace

void KeyboardPlay::Start() {
  const MainObjControl& registry = *MainObjControl::Instant();
  grid = registry.grid;
  nextViewerCtr = registry.nextViewerCtr;
  planeView = registry.planeViewCrt;
}

void KeyboardPlay::Update() {
  // A press of the pointer, a new game or the game over end what the keys carried.
  if (carrying_ && (Input::pressBegan() || planeView->state != PlaneView::State::Drag || planeView->listBlock.empty()))
    LetGo();
  if (MainState::state != MainState::State::Ingame) return;
  for (int slot = 0; slot < 3; ++slot)
    if (Input::keyDown(kSlotKeys[slot])) return PickUp(slot);
  if (!carrying_) return;
  if (Input::keyDown("up")) Move(1, 0);
  if (Input::keyDown("down")) Move(-1, 0);
  if (Input::keyDown("left")) Move(0, -1);
  if (Input::keyDown("right")) Move(0, 1);
  if (DropKey()) Drop();
}

void KeyboardPlay::PickUp(int slot) {
  // The same key again puts the piece back; another key swaps it (the slot's press sends the
  // carried one home).
  if (carrying_ && planeView->selected == slot) {
    planeView->ReturnHome();
    return LetGo();
  }
  NextViewer& viewer = *nextViewerCtr->listView[static_cast<std::size_t>(slot)];
  if (viewer.state != NextViewer::State::Show || viewer.listBlock.empty()) return;

  // The first cell's place in the carried piece, and the piece's extent from that cell.
  viewer.SettleCells();
  const CubeUnit& first = *viewer.listBlock.front();
  const engine::Vector3 at = first.transform().position(), centre = viewer.transform().position();
  offset = engine::Vector2{at.x - centre.x, at.y - centre.y} / viewer.scale;
  lowest = highest = Vec2(0, 0);
  for (const CubeUnit* cell : viewer.listBlock) {
    const Vec2 d(cell->indexRow - first.indexRow, cell->indexCol - first.indexCol);
    lowest = Vec2(std::min(lowest.R, d.R), std::min(lowest.C, d.C));
    highest = Vec2(std::max(highest.R, d.R), std::max(highest.C, d.C));
  }
  // The piece starts in the middle of the board.
  target_ = Vec2((grid->numberRow - (highest.R - lowest.R + 1)) / 2 - lowest.R,
                 (grid->numberCol - (highest.C - lowest.C + 1)) / 2 - lowest.C);
  carrying_ = true;
  planeView->isAuto = true;
  Aim();
  viewer.OnPointerDown();
  if (planeView->state != PlaneView::State::Drag) LetGo();
}

void KeyboardPlay::Move(int rows, int cols) {
  target_.R = std::clamp(target_.R + rows, -lowest.R, grid->numberRow - 1 - highest.R);
  target_.C = std::clamp(target_.C + cols, -lowest.C, grid->numberCol - 1 - highest.C);
  Aim();
}

void KeyboardPlay::Drop() {
  planeView->PlacePattemGround();
  LetGo();
}

void KeyboardPlay::LetGo() {
  carrying_ = false;
  planeView->isAuto = false;
}

// The drag holds the first cell at the finger plus its offset: this puts it on the target.
void KeyboardPlay::Aim() {
  planeView->faceMousePos = engine::Vector2{static_cast<float>(target_.C), static_cast<float>(target_.R)} - offset;
}

}  // namespace octile
