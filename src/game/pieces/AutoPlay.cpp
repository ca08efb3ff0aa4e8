#include "game/pieces/AutoPlay.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/ui/InGameScript.h"
#include "game/ui/LostScript.h"

namespace octile {

namespace {
using engine::WaitSeconds;

constexpr float kFirstWait = 1;
constexpr float kGameOverWait = 8.5f;  // the game-over screen stays this long before try-again
constexpr float kAfterTryAgain = 2;

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }
bool GameIsOver() { return MainState::state == MainState::State::GameOver; }

// The rack as the chooser sees it: each slot's look and piece.
DemoChooser::Rack RackAsSeen(const std::array<NextViewer*, GameDefine::rackSlots>& slots) {
  using Look = DemoChooser::Slot::Look;
  DemoChooser::Rack rack;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const NextViewer& slot = *slots[k];
    rack[k].look = slot.state == NextViewer::State::Null   ? Look::Empty
                   : slot.state == NextViewer::State::Hide ? Look::Dimmed
                                                           : Look::Shown;
    rack[k].piece = Grid::PieceOf(slot.listBlock);
  }
  return rack;
}
const InGameScript& Hud() { return *MainCanvas::Main()->inGameScript; }
}  // namespace

void AutoPlay::Start() {
  engine::Time::SetTimeScale(static_cast<float>(timeScale));
  const MainObjControl& registry = *MainObjControl::Instant();
  grid = registry.grid;
  nextViewerCtr = registry.nextViewerCtr;
  planeView = registry.planeViewCrt;
  planeView->isAuto = true;
  MainCanvas::Main()->lostScript->isAuto = true;
  StartRoutine(DemoRoutine());
}

engine::Routine AutoPlay::DemoRoutine() {
  co_await WaitSeconds(kFirstWait);
  for (;;) {
    const std::optional<DemoChooser::Move> move =
        DemoChooser::Choose(policy, grid->board(), RackAsSeen(nextViewerCtr->listView));
    if (!move) {
      // Between a game over and the next deal no slot holds a piece: look again next frame.
      if (GameIsOver()) co_await AfterGameOver();
      else co_await engine::NextFrame();
      continue;
    }
    const engine::Vector2 end = PickUp(*move);
    co_await WaitSeconds(kAimWait);
    co_await MoveFinger(planeView->faceMousePos, end);
    Drop(end);
    co_await WaitSeconds(kAfterDrop);
    if (GameIsOver()) co_await AfterGameOver();
    else co_await WaitSeconds(kBetweenMoves);
  }
}

engine::Vector2 AutoPlay::PickUp(const DemoChooser::Move& move) {
  NextViewer& slot = *nextViewerCtr->listView[static_cast<std::size_t>(move.slot)];
  planeView->selected = move.slot;
  // As a press does: a piece still growing in (or flying home) is taken at full size, and its
  // own cells stay parked while it is carried.
  slot.SettleCells();
  const engine::Vector2 at = Flat(slot.transform().position());
  // Where a finger lifting the piece would be.
  planeView->faceMousePos = at + engine::Vector2{0, planeView->distanceTouch};
  planeView->SetPattem(slot.listBlock, at, slot.index, slot.scale);
  offsets.clear();
  for (const CubeUnit* cell : slot.listBlock) offsets.push_back((Flat(cell->transform().position()) - at) / slot.scale);
  slot.HideAllBlock();
  // The drag keeps the first cell at the finger plus its offset: this puts it on (R, C).
  return engine::Vector2{static_cast<float>(move.target.col), static_cast<float>(move.target.row)} - offsets.front();
}

engine::Routine AutoPlay::MoveFinger(engine::Vector2 start, engine::Vector2 end) {
  float timer = 0;
  while (timer < kMoveDuration) {
    timer += engine::Time::deltaTime();
    planeView->faceMousePos = engine::Vector2::Lerp(start, end, timer / kMoveDuration);
    co_await engine::NextFrame();
  }
}

void AutoPlay::Drop(engine::Vector2 end) {
  // Every placement scores at least a point a cell; a refused drop scores nothing.
  const int scoreBefore = Hud().scoreInt;
  planeView->faceMousePos = end;
  planeView->PlacePattemGround();
  ++(Hud().scoreInt != scoreBefore ? placed_ : refused_);
}

engine::Routine AutoPlay::AfterGameOver() {
  engine::Log::Line("Wait game over");
  co_await WaitSeconds(kGameOverWait);
  MainCanvas::Main()->lostScript->TryAgainButton();
  co_await WaitSeconds(kAfterTryAgain);
  co_await WaitSeconds(kBetweenMoves);
}

}  // namespace octile
