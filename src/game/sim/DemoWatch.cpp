/*
 * Compares the autoplay's running counters and the scene's state with what was seen on earlier
 * frames, and turns the changes into finished games and faults. `AfterFrame` has to run after each
 * frame: it notes a new placement and checks the board, then handles a game's end or start, then
 * looks for a stall. Per-game figures are differences between running totals and the values kept
 * at the game's start.
 */
#include "game/sim/DemoWatch.h"

#include <cstdio>

#include "engine/base/Time.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/Grid.h"
#include "game/pieces/AutoPlay.h"
#include "game/pieces/NextViewerControl.h"
#include "game/ui/InGameScript.h"

namespace octile {

namespace {
// Looked up at each use; the scene's MainObjControl and its rack have to exist by then.
const NextViewerControl& Rack() { return *MainObjControl::Instant()->nextViewerCtr; }

std::string At(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s: ", seconds);
  return text;
}
}  // namespace

DemoWatch::DemoWatch(const AutoPlay& demo) : demo_(demo) {}

std::uint64_t DemoWatch::moves() const { return demo_.placed(); }
std::uint64_t DemoWatch::refused() const { return demo_.refused(); }

void DemoWatch::AfterFrame() {
  const double now = engine::Time::timeAsDouble();
  const bool over = MainState::state == MainState::State::GameOver;
  // The board is scanned only when the placement count has changed, not on every frame.
  if (demo_.placed() != placedSeen_) {
    placedSeen_ = demo_.placed();
    lastMove_ = now;
    stalled_ = false;
    CheckBoard();
  }
  // With 100 placements at the game's start and 140 now, the game is recorded with 40 moves. The
  // finished count rises even when records are not kept.
  if (inGame_ && over) {
    inGame_ = false;
    const NextViewerControl& rack = Rack();
    ++gamesFinished_;
    if (keepGames_)
      games_.push_back({MainCanvas::Main()->inGameScript->scoreInt, demo_.placed() - movesAtStart_, now - gameStart_,
                        rack.dealCount - dealsAtStart_, rack.redrawBoundHits - boundHitsAtStart_});
  } else if (!inGame_ && MainState::state == MainState::State::Ingame) {
    // `inGame_` begins true, so the first game skips this branch and is measured from zero time
    // and zero counts.
    inGame_ = true;
    gameStart_ = lastMove_ = now;
    movesAtStart_ = demo_.placed();
    dealsAtStart_ = Rack().dealCount;
    boundHitsAtStart_ = Rack().redrawBoundHits;
  }
  if (inGame_ && !stalled_ && now - lastMove_ > kStallSeconds) {
    stalled_ = true;  // once per quiet spell
    Fault("no move for " + std::to_string(static_cast<int>(kStallSeconds)) + " game seconds");
  }
}

// Expects cleared lines to be gone from the grid by the frame in which the placement count rises;
// a line emptied later would be reported.
void DemoWatch::CheckBoard() {
  const Grid& grid = *MainObjControl::Instant()->grid;
  auto full = [&](bool row, int line) {
    const int length = row ? grid.numberCol : grid.numberRow;
    for (int i = 0; i < length; ++i)
      if (!(row ? grid.grid[line][i] : grid.grid[i][line])) return false;
    return true;
  };
  for (int r = 0; r < grid.numberRow; ++r)
    if (full(true, r)) Fault("row " + std::to_string(r) + " is full after a move");
  for (int c = 0; c < grid.numberCol; ++c)
    if (full(false, c)) Fault("column " + std::to_string(c) + " is full after a move");
}

void DemoWatch::Fault(const std::string& what) {
  ++faultCount_;
  // Faults past the limit are still counted: 25 faults leave 20 texts and a count of 25.
  if (faults_.size() < kMaxFaultsKept) faults_.push_back(At(engine::Time::timeAsDouble()) + what);
}

}  // namespace octile
