/*
 * Keeps the state of one rack slot: the cells of its piece, their home positions and the
 * coroutines that animate them. SetPattem turns and centres the cells, records their homes and
 * starts the grow-in; every later animation or cut-short ends by putting the cells back on those
 * homes. listBlock, the two home lists and flightStart are matched by index, so the order of the
 * cells matters throughout. isScaling and isRunningHome tell the other methods which animation
 * currently owns the cells' positions. A press settles the cells, hands them to the drag and parks
 * them; ShowAllBlock brings them back.
 */
#include "game/pieces/NextViewer.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/PlaneView.h"
#include "game/pieces/Tutorial.h"
#include "game/rules/PieceTable.h"
#include "game/settings/GameDefine.h"

namespace octile {

namespace {
const engine::Vector3 kOutOfSight{0, -100, 0};

engine::Vector3 At(engine::Vector2 p) { return {p.x, p.y, 0}; }
engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }
}  // namespace

bool NextViewer::IsNeverTurned(Types type) { return PieceTable::IsNeverTurned(type); }

// The order matters: homes are read from the cells' transforms, so they must be recorded after
// turning and centring but before the grow-in starts pulling the cells towards the centre.
void NextViewer::SetPattem(const std::vector<CubeUnit*>& listUnit, Types type, int numberRotate) {
  myType = type;
  listBlock.assign(listUnit.begin(), listUnit.end());
  RotatePattem(numberRotate);
  FixCenterPos();
  RecordHomes();
  ScalePattem();
}

void NextViewer::ReserveCells(std::size_t cells) {
  listBlock.reserve(cells);
  listBlockLocalPos.reserve(cells);
  listBlockPos.reserve(cells);
  flightStart.reserve(cells);
}

void NextViewer::RotatePattem(int numberRotate) {
  // Such a kind records 0 turns whatever was asked for.
  if (IsNeverTurned(myType)) {
    rotateTime = 0;
    return;
  }
  rotateTime = numberRotate;
  for (int turn = 0; turn < numberRotate; ++turn)
    for (CubeUnit* cell : listBlock) cell->RotateUnit();
}

// The mean is taken in grid cells, not world units: cells at columns 0, 1, 2 of row 0 give (1, 0).
// An empty piece returns first, as the division needs at least one cell.
void NextViewer::FixCenterPos() {
  if (listBlock.empty()) return;
  engine::Vector2 mean{};
  for (const CubeUnit* cell : listBlock)
    mean += engine::Vector2{static_cast<float>(cell->indexCol), static_cast<float>(cell->indexRow)};
  mean = mean / static_cast<float>(listBlock.size());
  for (CubeUnit* cell : listBlock) cell->MoveCenterPos(SlotPos(), mean);
}

void NextViewer::RecordHomes() {
  listBlockPos.clear();
  listBlockLocalPos.clear();
  for (const CubeUnit* cell : listBlock) {
    const engine::Vector2 home = Flat(cell->transform().position());
    listBlockPos.push_back(home);
    listBlockLocalPos.push_back(home - SlotPos());
  }
}

void NextViewer::FollowSlot() {
  for (std::size_t i = 0; i < listBlockPos.size() && i < listBlockLocalPos.size(); ++i)
    listBlockPos[i] = SlotPos() + listBlockLocalPos[i];
  const PlaneView& drag = *MainObjControl::Instant()->planeViewCrt;
  const bool carried = drag.state == PlaneView::State::Drag && drag.selected == index;
  // A grow-in places the cells from the slot every frame; a flight reads the homes.
  if (!carried && !isScaling && !isRunningHome) SetBlockPos(scale);
}

// Acts only when the answer changes, so repeated calls don't restart a fade. The previous fade is
// stopped first, otherwise two routines would write the cells' alpha in the same frames.
void NextViewer::CheckImpossible() {
  if (state == State::Null) return;
  const bool fitsNowhere = MainObjControl::Instant()->grid->InvalidPlacePattem(listBlock);
  if (fitsNowhere && state == State::Show) {
    StopRoutine(lightAnim);
    lightAnim = StartRoutine(StartSetLight(GameDefine::pattemLightAlpha, GameDefine::pattemDarkAlpha));
    state = State::Hide;
  } else if (!fitsNowhere && state == State::Hide) {
    StopRoutine(lightAnim);
    lightAnim = StartRoutine(StartSetLight(GameDefine::pattemDarkAlpha, GameDefine::pattemLightAlpha));
    state = State::Show;
  }
}

bool NextViewer::ValidMoreThanOne() const { return MainObjControl::Instant()->grid->ValidPlaceMoreThanOne(listBlock); }

engine::Vector2 NextViewer::PosValid() const { return MainObjControl::Instant()->grid->PosValidPattem(listBlock); }

void NextViewer::HideAllBlock() {
  for (CubeUnit* cell : listBlock) cell->transform().SetPosition(kOutOfSight);
}

// listFingerBlock needs at least as many cells as listBlock, in the same order, since each cell
// starts from its counterpart's position. The first carried cell's scale stands for the whole
// copy.
void NextViewer::ShowAllBlock(const std::vector<CubeUnit*>& listFingerBlock) {
  StopRoutine(gohme);
  if (listBlock.empty()) return;
  // Read now: the carried copy goes back to the pool right after this.
  flightStart.clear();
  for (std::size_t i = 0; i < listBlock.size(); ++i) flightStart.push_back(listFingerBlock[i]->transform().position());
  gohme = StartRoutine(MoveHomeBlocks(listFingerBlock[0]->transform().localScale().x));
}

void NextViewer::SetAllBlock() {
  // Nothing is left to grow, fade or fly.
  StopAllRoutines();
  // A stopped routine never reaches its own last line, so the flags are cleared here; left set,
  // they would make FollowSlot skip placing the next piece.
  isScaling = false;
  isRunningHome = false;
  PattemCreater& factory = *MainObjControl::Instant()->pattemCreater;
  for (CubeUnit* cell : listBlock) factory.SetCube(cell);
  listBlock.clear();
}

// Replaces rotateTime rather than adding to it, and turns every kind, including those RotatePattem
// leaves alone.
void NextViewer::RotatePattemHardTime(int newRotateTime) {
  rotateTime = newRotateTime;
  for (int turn = 0; turn < newRotateTime; ++turn) RotatePattemOne();
}

void NextViewer::RotatePattemOne() {
  // Turned from the homes, so a turn during the grow-in lands where a full-size one would.
  for (std::size_t i = 0; i < listBlock.size() && i < listBlockPos.size(); ++i)
    listBlock[i]->transform().SetPosition(At(listBlockPos[i]));
  for (CubeUnit* cell : listBlock) cell->RotateUnit();
  // A grow-in still running picks up the turned offsets at its next step.
  RecordHomes();
}

void NextViewer::SettleCells() {
  StopGrowIn();
  StopGoHome();
}

void NextViewer::OnPointerDown() {
  if (state != State::Show || MainState::state != MainState::State::Ingame) return;
  PlaneView& drag = *MainObjControl::Instant()->planeViewCrt;
  // Keys may carry a piece when the pointer takes one: the carried one goes home first.
  if (drag.state == PlaneView::State::Drag && !drag.listBlock.empty()) drag.ReturnHome();
  // The drag receives the cells at their homes and full slot size, so this comes before SetPattem,
  // and parking them comes after it.
  SettleCells();
  drag.SetPattem(listBlock, SlotPos(), index, scale);
  HideAllBlock();
  Tutorial* tutorial = MainObjControl::Instant()->tutorial;
  if (tutorial && MainState::typePlay == MainState::TypePlay::Tutorial) tutorial->StopFinger();
}

void NextViewer::ScalePattem() {
  StopGrowIn();
  ScaleUpAnim = StartRoutine(ScaleUpBlock());
}

engine::Routine NextViewer::ScaleUpBlock() {
  isScaling = true;
  float timer = 0;
  while (timer < duration) {
    timer += engine::Time::deltaTime();
    // With scale 0.5, duration 0.25 and a linear curve, timer 0.125 gives s = 0.25: cells at half
    // their size and half their distance from the centre.
    const float s = scale * ac.Evaluate(timer / duration);
    ScaleBlock(s);
    SetBlockPos(s);
    co_await engine::NextFrame();
  }
  // The last step may lie past the end of the curve, so the exact resting place and size are set
  // once more.
  SetBlockPos(scale);
  ScaleBlock(scale);
  isScaling = false;
}

void NextViewer::StopGrowIn() {
  if (!isScaling) return;
  StopRoutine(ScaleUpAnim);
  SetBlockPos(scale);
  ScaleBlock(scale);
  isScaling = false;
}

void NextViewer::StopGoHome() {
  if (!isRunningHome) return;
  StopRoutine(gohme);
  for (std::size_t i = 0; i < listBlock.size(); ++i) listBlock[i]->transform().SetPosition(At(listBlockPos[i]));
  ScaleBlock(scale);
  isRunningHome = false;
}

// Offsets are stored at full size, hence the ratio, which needs a nonzero scale. An overshooting
// curve makes it exceed 1 and briefly spreads the cells beyond their homes.
void NextViewer::SetBlockPos(float newScale) {
  const engine::Vector2 center = SlotPos();
  for (std::size_t i = 0; i < listBlock.size(); ++i)
    listBlock[i]->transform().SetPosition(At(center + listBlockLocalPos[i] * (newScale / scale)));
}

void NextViewer::ScaleBlock(float newScale) {
  for (CubeUnit* cell : listBlock) cell->transform().SetLocalScale({newScale, newScale, newScale});
}

engine::Routine NextViewer::StartSetLight(float fromAlpha, float toAlpha) {
  float timer = 0;
  while (timer < durationLight) {
    timer += engine::Time::deltaTime();
    SetLight(engine::Mathf::Lerp(fromAlpha, toAlpha, timer / durationLight));
    co_await engine::NextFrame();
  }
  SetLight(toAlpha);
}

void NextViewer::SetLight(float alpha) {
  for (CubeUnit* cell : listBlock) cell->SetAlpha(alpha);
}

engine::Routine NextViewer::MoveHomeBlocks(float startSize) {
  isRunningHome = true;
  for (CubeUnit* cell : listBlock) cell->SetLayer(kGoHomeLayer);
  // The first cell's distance times the flight for all cells, so they land together. At speed 30,
  // 6 units take 0.2 s, while 15 units would take 0.5 s and are capped at 0.37 s. A zero distance
  // skips the loop and its division by flight.
  const float flight = std::min(engine::Vector3::Distance(flightStart[0], At(listBlockPos[0])) / speed, kMaxGoHomeTime);
  float timer = 0;
  while (timer < flight) {
    timer += engine::Time::deltaTime();
    const float t = goHomeAc.Evaluate(timer / flight);
    const float size = engine::Mathf::LerpUnclamped(startSize, scale, t);
    for (std::size_t i = 0; i < listBlock.size(); ++i) {
      // Homes are read afresh each step, so a flight bends towards a slot that FollowSlot has
      // moved meanwhile.
      listBlock[i]->transform().SetPosition(engine::Vector3::LerpUnclamped(flightStart[i], At(listBlockPos[i]), t));
      listBlock[i]->transform().SetLocalScale({size, size, size});
    }
    co_await engine::NextFrame();
  }
  for (std::size_t i = 0; i < listBlock.size(); ++i) listBlock[i]->transform().SetPosition(At(listBlockPos[i]));
  ScaleBlock(scale);
  isRunningHome = false;
}

engine::Vector2 NextViewer::SlotPos() const { return Flat(transform().position()); }

}  // namespace octile
