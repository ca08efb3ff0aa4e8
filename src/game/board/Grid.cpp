/*
 * Keeps a table of block pointers in step with the scene and starts the delayed routines that
 * animate blocks leaving it. Rule questions copy the table's occupancy into a fresh Board, so
 * trial changes never touch the blocks. While a piece is held, the preview recolours full lines
 * and remembers them in listFill. After the drop, CheckGrid empties the table at once, while
 * routines hold the removed blocks until they go back through pattemCreater. Saving flattens
 * table, score and rack, and LoadDataSave rebuilds them in that order. Preload has to run first,
 * since it sizes the table and fetches the factory and sprites.
 */
#include "game/board/Grid.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/ColorControl.h"
#include "game/board/CubeUnit.h"
#include "game/board/SavedGame.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/settings/GameDefine.h"
#include "game/settings/PlayModeState.h"
#include "game/settings/Settings.h"
#include "game/ui/InGameScript.h"

namespace octile {

namespace {

// Share of the blocks DeleteSomeBlock takes, in tenths, and the pause between two fly-offs.
constexpr int kFlyOffTenths = 7;
constexpr float kFlyOffStep = 0.03f;

}  // namespace

// Overwrites the table without handing blocks already in it to the factory, so the board should be
// empty by then. The loops below index up to numberRow and numberCol, so changing either needs
// another call.
void Grid::Preload() {
  grid.assign(numberRow, std::vector<CubeUnit*>(numberCol, nullptr));
  listFill.clear();
  // Every cell on a previewed row and column at once (a crossing counted twice): carrying a
  // piece over the board never grows it.
  listFill.reserve(static_cast<std::size_t>(2 * numberRow * numberCol));
  cleared.positions.reserve(static_cast<std::size_t>(numberRow * numberCol));
  cleared.centers.reserve(static_cast<std::size_t>(numberRow * numberCol));
  pattemCreater = MainObjControl::Instant()->pattemCreater;
  colorCtr = MainObjControl::Instant()->colorControl;
}

Board Grid::board() const {
  Board model(numberRow, numberCol);
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c)
      if (grid[r][c]) model.Set(r, c, true);
  return model;
}

// Order matters: the first unit becomes the anchor that row and column arguments refer to.
Piece Grid::PieceOf(const std::vector<CubeUnit*>& listUnit) {
  Piece piece;
  for (const CubeUnit* u : listUnit) piece.Add({u->indexRow, u->indexCol});
  return piece;
}

bool Grid::InvalidPoint(const std::vector<CubeUnit*>& listUnit, int row, int col) const {
  return !board().Fits(PieceOf(listUnit), row, col);
}

bool Grid::InvalidPlacePattem(const std::vector<CubeUnit*>& listUnit) const {
  return !board().FitsAnywhere(PieceOf(listUnit));
}

bool Grid::ValidPlaceMoreThanOne(const std::vector<CubeUnit*>& listUnit) const {
  return board().FitsMoreThanOnce(PieceOf(listUnit));
}

// With no fit the result looks the same as a fit on the bottom-left cell, so ask
// InvalidPlacePattem first where that matters.
Vec2 Grid::GetPlacePattem(const std::vector<CubeUnit*>& listUnit) const {
  const std::optional<Cell> fit = board().FirstFit(PieceOf(listUnit));
  return fit ? Vec2(fit->row, fit->col) : Vec2();
}

engine::Vector2 Grid::PosValidPattem(const std::vector<CubeUnit*>& listUnit) const {
  const Vec2 place = GetPlacePattem(listUnit);
  return {static_cast<float>(place.C), static_cast<float>(place.R)};
}

// The trial fills (r, c) on the copy, so the answer is the same whether that cell is taken or
// empty.
bool Grid::IsRowFillWith(int r, int c) const {
  Board model = board();
  model.Set(r, c, true);
  return model.FullLines().HasRow(r);
}

bool Grid::IsColFillWith(int r, int c) const {
  Board model = board();
  model.Set(r, c, true);
  return model.FullLines().HasCol(c);
}

void Grid::SetAllBlock() {
  for (auto& line : grid)
    for (CubeUnit*& cell : line) {
      if (!cell) continue;
      pattemCreater->SetCube(cell);
      cell = nullptr;
    }
}

// Columns are tested first, so a cell both left of the board and below it gives 1. A cell above
// the top row gives 0.
int Grid::insideBorder(const CubeUnit& cubeUnit) const {
  if (cubeUnit.col < 0) return 1;
  if (cubeUnit.col >= numberCol) return 2;
  if (cubeUnit.row < 0) return 3;
  return 0;
}

// ---- Completion preview ----

void Grid::CheckGridFillTest(const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol) {
  // The list must not be empty.
  const CubeUnit& anchor = *listUnit.front();
  const Board::Lines lines = board().LinesCompletedBy(PieceOf(listUnit), mainRow, mainCol);
  for (int col = 0; col < numberCol; ++col) {
    if (!lines.HasCol(col)) continue;
    ChangeSpriteFillCol(col, anchor.cubeColor);
    // The held cells aren't in the table, so their board column is worked out from the anchor.
    // With mainCol 4, an anchor indexCol of 1 and a unit indexCol of 3, the unit lies over column
    // 6.
    for (CubeUnit* u : listUnit)
      if (mainCol + u->indexCol - anchor.indexCol == col) u->SetSprite(nullptr, CubeUnit::kPreview);
  }
  for (int row = 0; row < numberRow; ++row) {
    if (!lines.HasRow(row)) continue;
    ChangeSpriteFillRow(row, anchor.cubeColor);
    for (CubeUnit* u : listUnit)
      if (mainRow + u->indexRow - anchor.indexRow == row) u->SetSprite(nullptr, CubeUnit::kPreview);
  }
}

void Grid::ChangeSpriteFillCol(int col, int cubeColor) {
  for (int i = 0; i < numberRow; ++i) {
    CubeUnit* cell = grid[i][col];
    if (!cell) continue;
    // Stores the block's own row and col, which TurnOffAllFillLine uses to find it again, so they
    // must match its place in the table. A block where a previewed column and row cross is listed
    // twice.
    listFill.push_back({cell->row, cell->col});
    cell->SetSprite(colorCtr->GetSpriteData(cubeColor));
  }
}

void Grid::ChangeSpriteFillRow(int row, int cubeColor) {
  for (int i = 0; i < numberCol; ++i) {
    CubeUnit* cell = grid[row][i];
    if (!cell) continue;
    listFill.push_back({cell->row, cell->col});
    cell->SetSprite(colorCtr->GetSpriteData(cubeColor));
  }
}

// Each listed cell must still hold its block, as the pointer is used without a test. Own colours
// can come back because the preview leaves cubeColor alone; a cell listed twice is just repainted
// twice.
void Grid::TurnOffAllFillLine() {
  for (const fillData& f : listFill) grid[f.cubeRow][f.cubeCol]->SetSprite(nullptr, CubeUnit::kOwnColor);
  listFill.clear();
}

void Grid::ClearListFill() { listFill.clear(); }

// ---- Clearing ----

const Grid::Cleared& Grid::CheckGrid(const std::vector<CubeUnit*>& newCubeUnit, float timeWait) {
  cleared.positions.clear();
  cleared.centers.clear();
  cleared.lines = 0;
  // The colour is also published in PlayModeState, even when no line clears.
  cleared.color = PlayModeState::CURRENT_CUBE_COLOR = newCubeUnit.front()->cubeColor;
  cleared.placedCells = static_cast<int>(newCubeUnit.size());

  // The new cells on a cleared line mark it: they give the popup's centre and stop being drawn
  // as a preview of their own.
  const auto markNewCells = [&](auto onLine) {
    // A placed cell on both a cleared column and a cleared row adds its centre twice, once per
    // line.
    for (CubeUnit* u : newCubeUnit)
      if (onLine(*u)) cleared.centers.emplace_back(static_cast<float>(u->col), static_cast<float>(u->row));
    for (CubeUnit* u : newCubeUnit)
      if (onLine(*u)) u->SetSprite(nullptr, CubeUnit::kPreview);
  };
  // The new cells are on the board already: the full lines are the ones they completed.
  const Board::Lines full = board().FullLines();
  // The full lines were read before anything is removed. Emptying a column takes a cell from every
  // row, so asking again between the two loops would miss rows completed by the same placement.
  for (int col = 0; col < numberCol; ++col) {
    if (!full.HasCol(col)) continue;
    markNewCells([col](const CubeUnit& u) { return u.col == col; });
    deleteCol(col, timeWait);
  }
  for (int row = 0; row < numberRow; ++row) {
    if (!full.HasRow(row)) continue;
    markNewCells([row](const CubeUnit& u) { return u.row == row; });
    deleteRow(row, timeWait);
  }
  // The previewed blocks have just left the table, so repainting them through listFill would reach
  // null cells.
  if (cleared.lines > 0) ClearListFill();
  return cleared;
}

void Grid::TakeBlock(int r, int c, LineBlocks& removed, std::vector<engine::Vector3>& positions) {
  CubeUnit*& cell = grid[r][c];
  // A row crossing a cleared column finds that cell already empty. The block is therefore pooled
  // once and its position reported once: with one column and one row cleared on a board of side 8,
  // 8 + 7 = 15 positions.
  if (!cell) return;
  assert(removed.count < removed.cells.size() && "a line longer than the board side");
  removed.cells[removed.count++] = cell;
  positions.push_back(cell->transform().position());
  cell = nullptr;
}

void Grid::deleteCol(int c, float timeWait) {
  LineBlocks removed;
  for (int i = 0; i < numberRow; ++i) TakeBlock(i, c, removed, cleared.positions);
  StartRoutine(DeleteList(removed, timeWait));
  ++cleared.lines;
}

void Grid::deleteRow(int r, float timeWait) {
  LineBlocks removed;
  for (int i = 0; i < numberCol; ++i) TakeBlock(r, i, removed, cleared.positions);
  StartRoutine(DeleteList(removed, timeWait));
  ++cleared.lines;
}

// The line is taken by value, so the routine keeps its own copy after deleteCol or deleteRow has
// returned. With timeWait 0.12 and the default waitDelete, the blocks go after 0.27 seconds.
engine::Routine Grid::DeleteList(LineBlocks line, float timeWait) {
  // The board is already empty there; the blocks stay in sight until the placed ones have landed.
  co_await engine::WaitSeconds(waitDelete + timeWait);
  for (std::size_t i = 0; i < line.count; ++i) pattemCreater->SetCube(line.cells[i]);
}

void Grid::DeleteSomeBlock() {
  // Points at the table's slots, not the blocks, so a pick can be nulled in place; the table must
  // not be resized meanwhile.
  std::vector<CubeUnit**> occupied;
  for (auto& line : grid)
    for (CubeUnit*& cell : line)
      if (cell) occupied.push_back(&cell);
  // Integer division rounds down: 33 blocks give 231 / 10 = 23, and a single block gives 0, so it
  // stays.
  const int n = static_cast<int>(occupied.size()) * kFlyOffTenths / 10;
  std::vector<CubeUnit*> removed;
  for (int i = 0; i < n && !occupied.empty(); ++i) {
    const int pick = engine::Random::Range(0, static_cast<int>(occupied.size()));
    removed.push_back(*occupied[pick]);
    *occupied[pick] = nullptr;
    occupied.erase(occupied.begin() + pick);
  }
  // The picked cells are already empty in the table before the first block takes off.
  StartRoutine(DeleteListEffect(std::move(removed)));
}

engine::Routine Grid::DeleteListEffect(std::vector<CubeUnit*> list) {
  for (CubeUnit* cube : list) {
    cube->Effect();
    co_await engine::WaitSeconds(kFlyOffStep);
  }
}

// ---- Grey-out ----

void Grid::GrayScaleMap(bool isGrayIn) { StartRoutine(StartGrayScale(isGrayIn)); }

engine::Routine Grid::StartGrayScale(bool isGrayIn) {
  // The cells left, in board order; the routine holds them (a board at most), not the heap.
  std::array<std::pair<int, int>, GameDefine::boardSide * GameDefine::boardSide> cells;
  assert(static_cast<std::size_t>(numberRow * numberCol) <= cells.size() && "a board larger than its side allows");
  std::size_t count = 0;
  for (int r = 0; r < numberRow; ++r)
    for (int c = 0; c < numberCol; ++c) cells[count++] = {r, c};
  while (count > 0) {
    const int pick = engine::Random::Range(0, static_cast<int>(count));
    const auto [r, c] = cells[static_cast<std::size_t>(pick)];
    // Closes the gap so that no cell is drawn twice and the rest stay in order. With count 4 and
    // pick 1, entries 2 and 3 move to 1 and 2, and count becomes 3.
    std::copy(cells.begin() + pick + 1, cells.begin() + static_cast<std::ptrdiff_t>(count), cells.begin() + pick);
    --count;
    // The table is read when the cell is drawn, so a block removed meanwhile is skipped. Empty
    // cells cost no wait.
    if (CubeUnit* cell = grid[r][c]) {
      // Not awaited, so switches overlap: at the default 0.1 seconds each and 0.02 between starts,
      // about five run at once.
      StartRoutine(GrayBlock(cell, isGrayIn));
      co_await engine::WaitSeconds(waitUnit);
    }
  }
}

// Grey is set again on each frame of the duration in both directions; un-greying differs only in
// the final return to the block's own colour. The block must outlive the routine.
engine::Routine Grid::GrayBlock(CubeUnit* cell, bool isGrayIn) {
  float t = 0;
  while (t < durationGray) {
    t += engine::Time::deltaTime();
    cell->SetSprite(nullptr, CubeUnit::kGray);
    co_await engine::NextFrame();
  }
  if (!isGrayIn) cell->SetSprite(nullptr, CubeUnit::kOwnColor);
}

// ---- Saved game ----

void Grid::OnApplicationPause(bool paused) {
  if (!paused) return;
  if (MainState::state != MainState::State::Ingame && MainState::state != MainState::State::Pause) return;
  bool rackEmpty = true;
  for (const NextViewer* slot : MainObjControl::Instant()->nextViewerCtr->listView)
    if (slot->state != NextViewer::State::Null) rackEmpty = false;
  // Returning here leaves any earlier continue data as it was.
  if (rackEmpty) {
    engine::Log::Line("dont save");
    return;
  }
  // The text is stored before the flag that announces it.
  Settings::SetContinueData(ToSavedGame().Write());
  Settings::SetContinue(1);
}

SavedGame Grid::ToSavedGame() const {
  SavedGame game;
  game.rows = numberRow;
  game.cols = numberCol;
  // Written row by row from the bottom, with 0 for empty and colour + 1 otherwise, so colour 0
  // stays distinct from an empty cell.
  for (const auto& line : grid)
    for (const CubeUnit* cell : line) game.cells.push_back(cell ? cell->cubeColor + 1 : 0);
  game.score = MainCanvas::Main()->inGameScript->scoreInt;
  const auto& slots = MainObjControl::Instant()->nextViewerCtr->listView;
  for (std::size_t k = 0; k < slots.size(); ++k)
    if (slots[k]->state != NextViewer::State::Null)
      game.slots[k] = SavedSlot{std::string(TypeName(slots[k]->myType)), slots[k]->rotateTime};
  return game;
}

bool Grid::LoadDataSave() {
  std::string error;
  const std::optional<std::string> text = Settings::TakeContinueData(error);
  std::optional<SavedGame> saved;
  // Missing or empty text leaves saved unset without an error, so only a failed read is logged.
  if (error.empty() && text && !text->empty()) saved = SavedGame::Read(*text, numberRow, numberCol, error);
  if (!error.empty()) engine::Log::Line("Continue data not restored: " + error);
  if (!saved) return false;

  for (int i = 0; i < numberRow; ++i)
    for (int j = 0; j < numberCol; ++j) {
      // Same order as ToSavedGame writes: with 8 columns, row 2, column 3 is entry 19. A value of
      // 3 there means colour 2.
      const int v = saved->cells[static_cast<std::size_t>(i) * numberCol + j];
      if (v <= 0) continue;
      CubeUnit* cube = pattemCreater->CreateABlockNew({static_cast<float>(j), static_cast<float>(i)}, 1, v - 1);
      cube->cubeColor = v - 1;
      cube->row = i;
      cube->col = j;
      grid[i][j] = cube;
    }

  MainCanvas::Main()->inGameScript->SetScoreContinue(saved->score);

  NextViewerControl* rack = MainObjControl::Instant()->nextViewerCtr;
  // Slots are matched by index, and one saved as empty keeps its present state.
  for (std::size_t k = 0; k < saved->slots.size(); ++k) {
    if (!saved->slots[k]) continue;
    const SavedSlot& stored = *saved->slots[k];
    const Types type = pattemCreater->GetTypeFromString(stored.kind);
    NextViewer* slot = rack->listView[k];
    const engine::Vector3 at = slot->transform().position();
    std::vector<CubeUnit*> cells = pattemCreater->Create(type, {at.x, at.y}, slot->scale);
    slot->state = NextViewer::State::Show;
    // Turned within one round only: a huge stored count would spin the cells for seconds. The
    // slot still records the stored count, as a piece given those turns would.
    slot->SetPattem(cells, type, stored.rotateTime % GameDefine::turnsPerRound);
    // Replaces the reduced count after the turning is done; kinds that never turn keep what
    // SetPattem left.
    if (!NextViewer::IsNeverTurned(type)) slot->rotateTime = stored.rotateTime;
    slot->FixCenterPos();
    slot->CheckImpossible();
  }
  // A restored rack in which nothing fits ends the game, as after a placement.
  rack->CheckGameOver();
  return true;
}

}  // namespace octile
