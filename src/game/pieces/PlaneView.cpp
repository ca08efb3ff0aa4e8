/*
 * Carries a copy of a rack piece under the pointer and turns a drop into board cells. SetPattem
 * begins the carry, Update moves the copy, and CheckGround keeps cellAcepted and groundAcepted
 * current for the drop. PlacePattemGround ends the carry: CheckSelectedBlock decides on those two
 * values, and the copy then returns to the pool. An accepted drop makes new cells for the board,
 * so carried cells never become board cells.
 */
#include "game/pieces/PlaneView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/app/ClearRouting.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/audio/MainAudio.h"
#include "game/board/ColorControl.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/GroundView.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/Tutorial.h"
#include "game/settings/GameDefine.h"

namespace octile {

namespace {
engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

// Nearest whole number, halves to even (the default rounding mode).
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void PlaneView::Start() {
  // The pointers are copied once and used below without a null check, so the registry must be
  // filled in before this runs.
  const MainObjControl& registry = *MainObjControl::Instant();
  groundView = registry.groundView;
  grid = registry.grid;
  nextViewerCtr = registry.nextViewerCtr;
  pattemCreater = registry.pattemCreater;
  colorCtr = registry.colorControl;
}

void PlaneView::SetPattem(const std::vector<CubeUnit*>& listBlock0, engine::Vector2 pos, int select, float viewScale) {
  selected = select;
  state = State::Drag;
  groundAcepted = false;
  // The board may have changed since the last preview was worked out.
  lastResetFillCel.reset();
  // Cells left from an earlier carry go back to the pool before new ones are taken.
  SetAllBlock();
  listBlockLocalPos.clear();
  for (const CubeUnit* cell : listBlock0) {
    const engine::Vector2 at = Flat(cell->transform().position());
    CubeUnit* copy = pattemCreater->CreateABlockNew(at, scale, cell->cubeColor);
    copy->indexRow = cell->indexRow;
    copy->indexCol = cell->indexCol;
    copy->SetLayer(GameDefine::selectingLayer);
    listBlock.push_back(copy);
    // Dividing by the slot's cell size gives offsets in cells: a cell 0.6 to the right of pos at
    // viewScale 0.6 is stored as 1.
    listBlockLocalPos.push_back((at - pos) / viewScale);
  }
  ScaleBlock(scaleSmall);
  SetBlockPos(GetFixedMousePos(), scaleSmall);
  // A growth still running from the last carry would otherwise set sizes and isScaling alongside
  // the new one.
  StopRoutine(ScaleUpAnim);
  ScaleUpAnim = StartRoutine(ScaleUpBlock());
  MainObjControl::Instant()->helpCtr->HideAllBlock();
}

void PlaneView::PlacePattemGround() {
  // This reads the carried cells, so it must come before SetAllBlock empties the list. CheckHelp
  // follows later because it needs the rack and board as the drop left them.
  CheckSelectedBlock();
  SetAllBlock();
  groundView->HideFromBlock(0);
  nextViewerCtr->CheckHelp();
  state = State::Free;
}

void PlaneView::OnApplicationPause(bool paused) {
  // A piece carried when the app goes away goes home as a refused drop would, so the saved
  // game and the game found on return hold it in its slot.
  if (paused && !listBlock.empty()) ReturnHome();
}

void PlaneView::ReturnHome() {
  // Clearing the flag sends CheckSelectedBlock down its refusal branch, whatever cell was accepted
  // last.
  groundAcepted = false;
  grid->TurnOffAllFillLine();
  lastResetFillCel.reset();
  PlacePattemGround();
}

void PlaneView::SetAllBlock() {
  for (CubeUnit* cell : listBlock) {
    cell->SetLayer(GameDefine::freeLayer);
    pattemCreater->SetCube(cell);
  }
  // The empty list is also the signal that stops Drag and ends the loop in ScaleUpBlock.
  listBlock.clear();
}

void PlaneView::ReserveCells(std::size_t cells) {
  listBlock.reserve(cells);
  listBlockLocalPos.reserve(cells);
  placedCells.reserve(cells);
}

void PlaneView::Update() {
  // Moving first means that a release in this frame is judged at this frame's position.
  Drag();
  // With isAuto set, pointer releases are ignored and the driver has to call PlacePattemGround
  // itself.
  if (!isAuto) CheckPlace();
}

void PlaneView::Drag() {
  // While the piece grows, ScaleUpBlock moves it and no board cell is tested.
  if (state != State::Drag || listBlock.empty() || isScaling) return;
  SetBlockPos(GetFixedMousePos(), scale);
  CheckGround();
}

void PlaneView::CheckPlace() {
  if (engine::Input::pressEnded() && !listBlock.empty()) PlacePattemGround();
}

void PlaneView::CheckGround() {
  if (IsInvalidGrid()) {
    groundAcepted = true;
    groundView->SetPattem(listBlock, cellAcepted.R, cellAcepted.C);
    // The preview is still right for the same cell. After a reset the optional is empty and equals
    // no cell, so the preview is worked out afresh.
    if (lastResetFillCel == cellAcepted) return;
    // The former preview is undone before the lines for the new cell are marked.
    for (CubeUnit* cell : listBlock) OwnSprite(*cell);
    grid->TurnOffAllFillLine();
    grid->CheckGridFillTest(listBlock, cellAcepted.R, cellAcepted.C);
    lastResetFillCel = cellAcepted;
    return;
  }
  groundAcepted = false;
  grid->TurnOffAllFillLine();
  groundView->HideFromBlock(0);
  // Without this, coming back to the same cell would skip the preview that was just turned off.
  lastResetFillCel.reset();
  // This branch runs on each frame away from an accepted cell, so only cells showing another
  // sprite are changed.
  for (CubeUnit* cell : listBlock)
    if (cell->ID != CubeUnit::kOwnColor) OwnSprite(*cell);
}

bool PlaneView::IsInvalidGrid() {
  const engine::Vector3 anchor = listBlock.front()->transform().position();
  // Board cells sit at whole world units, so rounding the first cell's position snaps the piece:
  // (2.5, 3.6) gives column 2, row 4.
  cellAcepted.C = RoundHalfEven(anchor.x);
  cellAcepted.R = RoundHalfEven(anchor.y);
  return !grid->InvalidPoint(listBlock, cellAcepted.R, cellAcepted.C);
}

void PlaneView::CheckSelectedBlock() {
  NextViewer& slot = *nextViewerCtr->listView[selected];
  // A drop during the growth counts as refused. The tutorial test comes last because it reads
  // cellAcepted, which is meaningful only once the ground was accepted.
  if (!groundAcepted || isScaling || !CheckPlaceInTuto()) {
    slot.ShowAllBlock(listBlock);
    if (MainState::typePlay == MainState::TypePlay::Tutorial) {
      if (Tutorial* tutorial = MainObjControl::Instant()->tutorial) tutorial->Refused();
      grid->TurnOffAllFillLine();
    }
    return;
  }

  const engine::Vector3 target{static_cast<float>(cellAcepted.C), static_cast<float>(cellAcepted.R), 0};
  // At speed 40 a distance of 2 takes 0.05 s, while 6 would take 0.15 s and is cut to 0.09 s. All
  // cells share the value and so land together.
  const float durationMove = std::min(
      engine::Vector3::Distance(listBlock.front()->transform().position(), target) / speedMoveDrop, kMaxDropTime);
  const CubeUnit& anchor = *listBlock.front();
  placedCells.clear();
  for (const CubeUnit* carried : listBlock) {
    // With accepted row 4, anchor index 1 and carried index 2, the row is 5. No bounds are tested
    // here: the indexing relies on IsInvalidGrid having accepted this cell.
    const int row = cellAcepted.R + carried->indexRow - anchor.indexRow;
    const int col = cellAcepted.C + carried->indexCol - anchor.indexCol;
    const engine::Vector3 from = carried->transform().position();
    CubeUnit* cell = pattemCreater->CreateABlockNew(Flat(from), scale, carried->cubeColor);
    grid->grid[row][col] = cell;
    cell->row = row;
    cell->col = col;
    placedCells.push_back(cell);
    cell->DropDown(from, {static_cast<float>(col), static_cast<float>(row), 0}, durationMove);
  }
  // Lines are checked only after the whole piece is in the grid, or a line finished by a later
  // cell would be missed.
  const Grid::Cleared& cleared = grid->CheckGrid(placedCells, durationMove);
  RouteCleared(cleared);
  const bool clearedLines = cleared.lines > 0;

  slot.SetAllBlock();
  // CheckUpdateNewPattem tells by this state whether the rack is used up, so it must be set first.
  slot.state = NextViewer::State::Null;
  if (MainState::typePlay != MainState::TypePlay::Tutorial) nextViewerCtr->CheckUpdateNewPattem();
  else if (Tutorial* tutorial = MainObjControl::Instant()->tutorial) tutorial->Next();
  MainAudio::Main()->PlaySound(clearedLines ? TypeAudio::SounCollect1 : TypeAudio::SoundStop);
}

bool PlaneView::CheckPlaceInTuto() const {
  if (MainState::typePlay != MainState::TypePlay::Tutorial) return true;
  const CubeUnit& anchor = *listBlock.front();
  // One cell for which the grid reports neither its row nor its column as filled is enough to
  // refuse the tutorial drop.
  return std::all_of(listBlock.begin(), listBlock.end(), [&](const CubeUnit* cell) {
    const int r = cellAcepted.R + cell->indexRow - anchor.indexRow;
    const int c = cellAcepted.C + cell->indexCol - anchor.indexCol;
    return grid->IsRowFillWith(r, c) || grid->IsColFillWith(r, c);
  });
}

engine::Vector3 PlaneView::GetFixedMousePos() const {
  // faceMousePos is already in world units and gets neither the clamp nor the lift by
  // distanceTouch.
  if (isAuto) return {faceMousePos.x, faceMousePos.y, 0};
  // A pointer that stands still while the window changes under it keeps its old pixels until it
  // moves, maybe beyond the new edges: the piece stays at the nearest edge, in sight.
  const engine::Vector2 pointer = engine::Input::pointerPosition();
  const engine::Vector2 screen{std::clamp(pointer.x, 0.0f, static_cast<float>(engine::Screen::width())),
                               std::clamp(pointer.y, 0.0f, static_cast<float>(engine::Screen::height()))};
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y + distanceTouch, 0};
}

void PlaneView::SetBlockPos(engine::Vector3 pos, float newScale) {
  // The cells close up as they shrink: at newScale 0.5 and scale 1, an offset of 2 cells becomes 1
  // unit. The minimum keeps the spacing from exceeding one unit per cell.
  const float spacing = std::min(newScale, scale) / scale;
  for (std::size_t i = 0; i < listBlock.size(); ++i) {
    const engine::Vector2 offset = listBlockLocalPos[i] * spacing;
    listBlock[i]->transform().SetPosition({pos.x + offset.x, pos.y + offset.y, 0});
  }
}

void PlaneView::ScaleBlock(float newScale) {
  for (CubeUnit* cell : listBlock) cell->transform().SetLocalScale({newScale, newScale, newScale});
}

engine::Routine PlaneView::ScaleUpBlock() {
  isScaling = true;
  float timer = 0;
  // The carry can end during the growth; the emptied list then stops the loop, and the call after
  // it moves nothing.
  while (timer < duration && !listBlock.empty()) {
    timer += engine::Time::deltaTime();
    const float s = engine::Mathf::Lerp(scaleSmall, scale, timer / duration);
    ScaleBlock(s);
    SetBlockPos(GetFixedMousePos(), s);
    co_await engine::NextFrame();
  }
  SetBlockPos(GetFixedMousePos(), scale);
  isScaling = false;
}

void PlaneView::OwnSprite(CubeUnit& cell) const {
  cell.SetSprite(colorCtr->GetSpriteData(cell.cubeColor), CubeUnit::kOwnColor);
}

}  // namespace octile
