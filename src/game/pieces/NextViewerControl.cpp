/*
 * Runs the three-slot rack: one deal fills all the slots, and the next comes once each slot is
 * back in the Null state. CheckUpdateNewPattem deals or tests for game over and then renews the
 * dimming, while ReSetNewPattems empties the rack and deals straight away. The tests ask the grid
 * for its board on each call, so a placement has to be in the grid before they run. Cells come
 * from the factory, pass through the per-slot lists and end up with the slots.
 */
#include "game/pieces/NextViewerControl.h"

#include <algorithm>
#include <cassert>

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/RandomDice.h"
#include "game/rules/PattemTableObj.h"
#include "game/settings/GameDefine.h"
#include "game/ui/InGameScript.h"
#include "game/ui/LostScript.h"

namespace octile {

namespace {
Grid& TheGrid() { return *MainObjControl::Instant()->grid; }
PattemCreater& Factory() { return *MainObjControl::Instant()->pattemCreater; }
engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

}  // namespace

void NextViewerControl::Preload(std::size_t largestPiece) {
  for (int k = 0; k < kSlots; ++k) {
    std::vector<CubeUnit*>& cells = ListUnit(k);
    cells.clear();
    cells.reserve(largestPiece);
    // An unset slot is skipped here only; the other methods dereference all three slots.
    if (NextViewer* slot = listView[static_cast<std::size_t>(k)]) slot->ReserveCells(largestPiece);
  }
}

std::vector<CubeUnit*>& NextViewerControl::ListUnit(int slot) {
  // There is no range check: any index other than 0 and 1 gives listUnit2.
  return slot == 0 ? listUnit0 : slot == 1 ? listUnit1 : listUnit2;
}

void NextViewerControl::GetNewPattems() {
  RandomDice dice;
  // The draw depends on the board and the score as they stand now, so both must be up to date
  // before a deal is asked for.
  const Dealer::Deal deal =
      Dealer(Factory().pieces()).Draw(TheGrid().board(), MainCanvas::Main()->inGameScript->scoreInt, dice);
  for (int k = 0; k < kSlots; ++k) {
    const Dealer::Dealt& dealt = deal.slots[static_cast<std::size_t>(k)];
    NextViewer& slot = *listView[static_cast<std::size_t>(k)];
    // The colour comes with the deal, so this overload makes no colour draw of its own.
    Factory().Create(dealt.kind, Flat(slot.transform().position()), slot.scale, dealt.color, ListUnit(k));
    slot.SetPattem(ListUnit(k), dealt.kind, dealt.turns);
  }
  ++dealCount;
  if (deal.boundHit) ++redrawBoundHits;
  for (int k = 0; k < kSlots; ++k) ListUnit(k).clear();  // the cells are the slots' now
  // Leaving Null is what keeps IsEmptyAll from asking for another deal at the next placement.
  for (NextViewer* slot : listView) slot->state = NextViewer::State::Show;
  CheckImpossiblePattem();
  // Only a board on which no kind of the table fits leaves the last deal without a move.
  if (InvalidAllPattem()) CheckGameOver();
}

void NextViewerControl::CheckUpdateNewPattem() {
  UpdatePattems();
  // A deal has already marked its pieces; this pass is for the other branch, where the board
  // changed under pieces that stayed.
  CheckImpossiblePattem();
}

void NextViewerControl::UpdatePattems() {
  if (IsEmptyAll()) GetNewPattems();
  else CheckGameOver();
}

void NextViewerControl::CheckImpossiblePattem() {
  for (NextViewer* slot : listView) slot->CheckImpossible();
}

void NextViewerControl::CheckHelp() {
  auto needsHelp = [](const NextViewer* slot) {
    return slot->state == NextViewer::State::Show && !slot->ValidMoreThanOne();
  };
  ShowHelpCtr& help = *MainObjControl::Instant()->helpCtr;
  auto found = std::find_if(listView.begin(), listView.end(), needsHelp);
  if (found == listView.end()) {
    help.HideAllBlock();
    return;
  }
  // A second piece in Show means no hint. With states Null, Show, Show and slot 1 found, slot 2
  // ends the call here and nothing is shown or hidden.
  for (const NextViewer* slot : listView)
    if (slot != *found && slot->state == NextViewer::State::Show) return;
  help.ShowHelp((*found)->listBlock, (*found)->PosValid());
}

void NextViewerControl::CheckGameOver() {
  if (IsGameOver()) MainCanvas::Main()->lostScript->GameOver(true);
}

// Null slots are passed over, so an entirely used rack also answers true; UpdatePattems therefore
// tests IsEmptyAll first.
bool NextViewerControl::IsGameOver() const {
  const Board board = TheGrid().board();
  return std::none_of(listView.begin(), listView.end(), [&board](const NextViewer* slot) {
    return slot->state != NextViewer::State::Null && board.FitsAnywhere(Grid::PieceOf(slot->listBlock));
  });
}

bool NextViewerControl::IsEmptyAll() const {
  return std::all_of(listView.begin(), listView.end(),
                     [](const NextViewer* slot) { return slot->state == NextViewer::State::Null; });
}

// Unlike IsGameOver this ignores the states, which suits its one use right after a deal, when each
// slot has just been given a piece.
bool NextViewerControl::InvalidAllPattem() const {
  const Board board = TheGrid().board();
  return std::none_of(listView.begin(), listView.end(),
                      [&board](const NextViewer* slot) { return board.FitsAnywhere(Grid::PieceOf(slot->listBlock)); });
}

void NextViewerControl::SetAllBlock() {
  for (NextViewer* slot : listView) {
    slot->SetAllBlock();
    slot->state = NextViewer::State::Null;
  }
}

void NextViewerControl::SetAllBlockFromList(const std::vector<CubeUnit*>& listBlock) {
  PattemCreater& factory = Factory();
  // The caller's list keeps its pointers, so it must drop them: the pool can hand the same cells
  // out again.
  for (CubeUnit* cell : listBlock) factory.SetCube(cell);
}

void NextViewerControl::ReSetNewPattems() {
  SetAllBlock();
  GetNewPattems();
}

void NextViewerControl::RotatePattem(const std::vector<CubeUnit*>& listUnitRotate) {
  // One draw serves all the cells, so the piece turns as a whole.
  const int turns = engine::Random::Range(0, 3);
  for (int turn = 0; turn < turns; ++turn)
    for (CubeUnit* cell : listUnitRotate) cell->RotateUnit();
}

}  // namespace octile
