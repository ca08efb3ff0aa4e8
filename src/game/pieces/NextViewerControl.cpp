/*
 * Deals three pieces at a time to the rack and, after a placement, chooses between a new deal and
 * the end of the game. A deal draws kinds for the score, has the factory build their cells into
 * one scratch list per slot, hands those lists to the slots and then asks the board about them. A
 * refused deal's cells go back to the pool and the draw repeats, up to a bound. Slot state drives
 * the rest: Null marks a used slot, Show one that counts for the hint.
 */
#include "game/pieces/NextViewerControl.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/PattemTableObj.h"
#include "game/settings/GameDefine.h"
#include "game/ui/InGameScript.h"
#include "game/ui/LostScript.h"

namespace octile {

namespace {
constexpr int kScorePerValue = 5;  // the bands count in fives of the shown score
const engine::Vector2 kOutOfSight{0, -100};

Grid& Board() { return *MainObjControl::Instant()->grid; }
PattemCreater& Factory() { return *MainObjControl::Instant()->pattemCreater; }
engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

// An index drawn in proportion to the (positive) weights. Not the band draw, whose first and
// last kinds get one value more and one less: here every kind must get exactly its share.
std::size_t DrawWeighted(const std::vector<int>& weights) {
  // The sum must be above zero. With weights {2, 3}, r runs from 0 to 4: 0 and 1 stop at index 0;
  // 4 loses 2, and the remaining 2 is below 3, so it stops at index 1. As r is below the sum, the
  // walk ends inside the list.
  int r = engine::Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
  std::size_t j = 0;
  while (r >= weights[j]) r -= weights[j++];
  return j;
}
}  // namespace

void NextViewerControl::Preload(std::size_t largestPiece) {
  for (int k = 0; k < kSlots; ++k) {
    std::vector<CubeUnit*>& cells = ListUnit(k);
    cells.clear();
    cells.reserve(largestPiece);
    if (NextViewer* slot = listView[static_cast<std::size_t>(k)]) slot->ReserveCells(largestPiece);
  }
}

// Any slot number other than 0 or 1 yields the third list.
std::vector<CubeUnit*>& NextViewerControl::ListUnit(int slot) {
  return slot == 0 ? listUnit0 : slot == 1 ? listUnit1 : listUnit2;
}

void NextViewerControl::GetNewPattems() {
  for (int redraws = 0;; ++redraws) {
    const int score = MainCanvas::Main()->inGameScript->scoreInt / kScorePerValue;
    // Returns the cells of a refused deal before Create empties the lists, which would lose them.
    // On the first pass the lists are already empty.
    for (int k = 0; k < kSlots; ++k) SetAllBlockFromList(ListUnit(k));

    // Past the bound this deal is the last: every kind is drawn among those that fit as they
    // will be turned, and never a third O2. Only that deal needs its turns before its kinds;
    // an ordinary one draws kinds, then colours (in Create), then turns.
    const bool lastDeal = redraws >= kRedrawBound;
    std::array<int, kSlots> turns{};
    auto drawTurns = [&turns] {
      for (int& n : turns) n = engine::Random::Range(0, GameDefine::turnsPerRound);
    };
    if (lastDeal) {
      drawTurns();
      const LevelData& band = Factory().GetLevelData(score);
      type0 = DrawKindThatFits(band, turns[0], std::nullopt);
      type1 = DrawKindThatFits(band, turns[1], std::nullopt);
      const bool twoO2 = type0 == Types::O2 && type1 == Types::O2;
      type2 = DrawKindThatFits(band, turns[2], twoO2 ? std::optional(Types::O2) : std::nullopt);
    } else {
      type0 = Factory().GetFixedRandomType(score);
      type1 = Factory().GetFixedRandomType(score);
      type2 = Factory().GetFixedRandomType(score);
    }

    const std::array<Types, kSlots> types{type0, type1, type2};
    for (int k = 0; k < kSlots; ++k)
      Factory().Create(types[k], Flat(listView[k]->transform().position()), listView[k]->scale, ListUnit(k));
    if (!lastDeal) drawTurns();
    for (int k = 0; k < kSlots; ++k) listView[k]->SetPattem(ListUnit(k), types[k], turns[k]);

    if (lastDeal) ++redrawBoundHits;
    // The fit test reads the slots' own lists, so it has to follow SetPattem. It ignores slot
    // state, which is not set to Show until the deal is accepted.
    if (lastDeal || (!InvalidAllPattem() && NumberPattemO2(type0, type1, type2) <= 2)) break;
  }
  ++dealCount;
  // If these pointers stayed, the next deal would return cells still shown in the slots to the
  // pool, and one cell could then serve two pieces.
  for (int k = 0; k < kSlots; ++k) ListUnit(k).clear();  // the cells are the slots' now
  for (NextViewer* slot : listView) slot->state = NextViewer::State::Show;
  CheckImpossiblePattem();
  // Only a board on which no kind of the table fits leaves the last deal without a move.
  if (InvalidAllPattem()) CheckGameOver();
}

// Tries each kind on the board first, then draws from those that fit. If fitting kinds weigh 0, 3
// and 1, the first is dropped and the others share the draw 3 to 1; if all weigh 0, each has one
// chance in three.
Types NextViewerControl::DrawKindThatFits(const LevelData& band, int turns, std::optional<Types> excluded) {
  struct Candidate {
    Types type;
    int weight;
    bool fits;
  };
  std::vector<Candidate> all;
  bool anyFits = false;
  const std::vector<PattemInfor>& rows = pattemTableObj->listPattemsInfor;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // An empty optional equals no kind, so nothing is skipped without an exclusion.
    if (rows[k].type == excluded) continue;
    // A band may list fewer weights than there are kinds; the missing ones count as 0.
    const int weight = k < band.weight.size() ? band.weight[k] : 0;
    all.push_back({rows[k].type, weight, KindFits(rows[k].type, turns)});
    anyFits = anyFits || all.back().fits;
  }
  std::vector<Candidate> pool;
  for (const Candidate& c : all)
    if (c.fits || !anyFits) pool.push_back(c);
  assert(!pool.empty() && "the piece table holds no kind to draw");

  // The band's kinds if it weighs any of them, else every one of them evenly.
  const bool weighted = std::any_of(pool.begin(), pool.end(), [](const Candidate& c) { return c.weight > 0; });
  std::vector<Types> kinds;
  std::vector<int> weights;
  for (const Candidate& c : pool) {
    if (weighted && c.weight <= 0) continue;
    kinds.push_back(c.type);
    weights.push_back(weighted ? c.weight : 1);
  }
  return kinds[DrawWeighted(weights)];
}

// Tests with real pool cells, turned as the deal would turn them. Create also draws a colour, so
// each trial advances the random sequence even when its kind is not chosen.
bool NextViewerControl::KindFits(Types kind, int turns) {
  std::vector<CubeUnit*> cells = Factory().Create(kind, kOutOfSight, 1);
  if (!NextViewer::IsNeverTurned(kind))
    for (int turn = 0; turn < turns; ++turn)
      for (CubeUnit* cell : cells) cell->RotateUnit();
  const bool fits = !Board().InvalidPlacePattem(cells);
  // The trial cells must go back on either answer, or each trial would drain the pool.
  SetAllBlockFromList(cells);
  return fits;
}

void NextViewerControl::CheckUpdateNewPattem() {
  UpdatePattems();
  CheckImpossiblePattem();
}

// The empty rack has to be handled first, because IsGameOver is true when all slots are Null.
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
  // Another slot in Show, however many spots it has, leaves the hint as it stands.
  for (const NextViewer* slot : listView)
    if (slot != *found && slot->state == NextViewer::State::Show) return;
  help.ShowHelp((*found)->listBlock, (*found)->PosValid());
}

void NextViewerControl::CheckGameOver() {
  if (IsGameOver()) MainCanvas::Main()->lostScript->GameOver(true);
}

bool NextViewerControl::IsGameOver() const {
  for (const NextViewer* slot : listView) {
    if (slot->state == NextViewer::State::Null) continue;
    if (!Board().InvalidPlacePattem(slot->listBlock)) return false;
  }
  return true;
}

bool NextViewerControl::IsEmptyAll() const {
  return std::all_of(listView.begin(), listView.end(),
                     [](const NextViewer* slot) { return slot->state == NextViewer::State::Null; });
}

// Unlike IsGameOver, this looks at all slots whatever their state, as a deal under test needs.
bool NextViewerControl::InvalidAllPattem() const {
  return std::all_of(listView.begin(), listView.end(),
                     [](const NextViewer* slot) { return Board().InvalidPlacePattem(slot->listBlock); });
}

int NextViewerControl::NumberPattemO2(Types t0, Types t1, Types t2) const {
  return (t0 == Types::O2) + (t1 == Types::O2) + (t2 == Types::O2);
}

void NextViewerControl::SetAllBlock() {
  for (NextViewer* slot : listView) {
    slot->SetAllBlock();
    slot->state = NextViewer::State::Null;
  }
}

// The list keeps its pointers, so the caller must empty or refill it before passing it here again.
void NextViewerControl::SetAllBlockFromList(const std::vector<CubeUnit*>& listBlock) {
  PattemCreater& factory = Factory();
  for (CubeUnit* cell : listBlock) factory.SetCube(cell);
}

void NextViewerControl::ReSetNewPattems() {
  SetAllBlock();
  GetNewPattems();
}

void NextViewerControl::RotatePattem(const std::vector<CubeUnit*>& listUnitRotate) {
  const int turns = engine::Random::Range(0, 3);
  for (int turn = 0; turn < turns; ++turn)
    for (CubeUnit* cell : listUnitRotate) cell->RotateUnit();
}

}  // namespace octile
