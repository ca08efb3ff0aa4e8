/*
 * Drives the board through clears, line previews, bulk deletion and greying, and checks the cells,
 * score, popups and bursts that follow. A clearing test fills cells with Fill, adds new ones with
 * Place and hands them to Clear, which passes the result of CheckGrid on to RouteCleared. Score
 * and board change within that call, while popups, bursts and parking need StepFor to run frames.
 * Cells are written (row, column) but lie at world position (column, row), so cell (6, 7) is at x
 * 7, y 6.
 */
#include "game/board/Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/ScoringSceneFixture.h"
#include "game/app/ClearRouting.h"
#include "game/board/CubeUnit.h"
#include "game/effects/ParticleManager.h"
#include "game/effects/ParticlePlayer.h"
#include "game/pieces/PattemCreater.h"
#include "game/settings/GameDefine.h"
#include "game/settings/PlayModeState.h"
#include "game/ui/InGameScript.h"
#include "game/ui/ScoreCtr.h"

namespace octile {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Fixes the board's waits and the frame time, from which the step counts in the tests are worked
// out.
class GridClearTest : public ScoringSceneFixture {
 protected:
  static constexpr float kDt = 0.01f;
  static constexpr int kColor = 4;

  // A change to these waits shifts the frame counts below: a clear with a drop of 0.05 parks its
  // blocks after 0.15 + 0.05 s, about 20 frames.
  void SetUp() override {
    BuildScoring();
    grid->waitDelete = 0.15f;
    grid->durationGray = 0.045f;
    // Two frames add up to 0.02 s, short of the wait, so the third ends it.
    grid->waitUnit = 0.025f;  // three frames of kDt
  }

  void Fill(const Cells& cells) {
    for (auto [r, c] : cells) Occupy(r, c);
  }
  // A placement's clear, routed as the drop routes it.
  Grid::Cleared Clear(const std::vector<CubeUnit*>& placed, float timeWait) {
    // The score, popup and burst checks depend on the routing as well, since CheckGrid's result
    // has to be passed on.
    Grid::Cleared cleared = grid->CheckGrid(placed, timeWait);
    RouteCleared(cleared);
    return cleared;
  }
  // Every cell of row r but the listed columns.
  static Cells RowBut(int r, std::set<int> free) {
    // RowBut(0, {6, 7}) gives the six cells (0, 0) to (0, 5), leaving the gap a placement is to
    // close.
    Cells cells;
    for (int c = 0; c < 8; ++c)
      if (!free.count(c)) cells.insert({r, c});
    return cells;
  }
  static Cells ColBut(int c, std::set<int> free) {
    Cells cells;
    for (int r = 0; r < 8; ++r)
      if (!free.count(r)) cells.insert({r, c});
    return cells;
  }
  // Being a set, the result holds a cell shared by two lines once, so Fill occupies it once.
  static Cells Union(std::initializer_list<Cells> parts) {
    Cells all;
    for (const Cells& p : parts) all.insert(p.begin(), p.end());
    return all;
  }

  // Active text popups under the popup component, with their texts.
  std::vector<engine::TextMesh*> ActiveTexts() const {
    // Popups that are switched off stay as children, so only active ones count.
    std::vector<engine::TextMesh*> out;
    for (const engine::GameObject* child : popups->gameObject().children())
      if (child->activeSelf())
        if (auto* t = child->GetComponentInChildren<engine::TextMesh>()) out.push_back(t);
    return out;
  }
  // Counts entries and does not just look for one, so a block handed back twice shows as 2.
  std::size_t Parked(const CubeUnit* cube) const {
    return static_cast<std::size_t>(std::count(factory->listCube.begin(), factory->listCube.end(), cube));
  }
};

TEST_F(GridClearTest, APlacementScoresItsCellsPlusTheLineBonus) {
  struct Case {
    const char* name;
    Cells before;
    Cells placed;
    int lines;
    int points;
  };
  // Two lines are worth 30, and each placed cell adds 1: four cells make 34, one makes 31, three
  // make 33. In the last case the placement closes column 4 at (1, 4) and row 0 at (0, 3), and the
  // two lines cross at (0, 4), a block that was there before.
  const Case cases[] = {
      {"four cells, no line", {}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 0, 4},
      {"two rows", Union({RowBut(0, {6, 7}), RowBut(1, {6, 7})}), {{0, 6}, {0, 7}, {1, 6}, {1, 7}}, 2, 34},
      {"one cell closes a row and a column", Union({RowBut(3, {5}), ColBut(5, {3})}), {{3, 5}}, 2, 31},
      // Column 4 goes first and takes (0, 4) with it; row 0 still counts as full there.
      {"a row crossing a cleared column at an old block",
       Union({ColBut(4, {1}), RowBut(0, {3})}),
       {{0, 3}, {1, 3}, {1, 4}},
       2,
       33},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The cases share one scene, so the board and score are reset to keep the previous case out of
    // the sums.
    grid->SetAllBlock();
    hud->Reset();
    Fill(k.before);
    std::vector<CubeUnit*> placed;
    for (auto [r, c] : k.placed) placed.push_back(Place({{r, c}}, kColor).front());
    const Grid::Cleared cleared = Clear(placed, 0.09f);
    // Checked before any frame is run: the points are added at once, not when the popup shows.
    EXPECT_EQ(hud->scoreInt, k.points);
    EXPECT_EQ(cleared.lines, k.lines);
    StepFor(30, kDt);
    const auto texts = ActiveTexts();
    if (k.lines == 0) {
      EXPECT_TRUE(texts.empty());
    } else {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0]->text(), std::to_string(GameDefine::GetScore(k.lines)));
    }
    StepFor(150, kDt);  // the popups fade and go back
  }
}

TEST_F(GridClearTest, NoLineSendsNoBursts) {
  // Set to something other than kColor, so the check below proves that the placement changed it
  // even without a line.
  PlayModeState::CURRENT_CUBE_COLOR = 0;
  const Grid::Cleared cleared = Clear(Place({{4, 4}}, kColor), 0.05f);
  EXPECT_EQ(cleared.lines, 0);
  EXPECT_TRUE(cleared.positions.empty());
  EXPECT_EQ(PlayModeState::CURRENT_CUBE_COLOR, kColor);
  StepFor(30, kDt);
  EXPECT_TRUE(particles->GetPool(kColor).empty());
  EXPECT_TRUE(ActiveTexts().empty());
  EXPECT_EQ(hud->scoreInt, 1);
  EXPECT_EQ(Occupied(), 1u);
}

// Two columns and a row through a three-cell bar: the columns go first, and the row still
// counts although two of its cells were emptied by them.
class TwoColumnsAndARow : public GridClearTest {
 protected:
  // The bar at columns 2 to 4 closes row 0 and columns 2 and 3. Column 4 holds only the bar's cell
  // and stays incomplete.
  void SetUp() override {
    GridClearTest::SetUp();
    Fill(Union({RowBut(0, {2, 3, 4}), ColBut(2, {0}), ColBut(3, {0})}));
    placed = Place({{0, 2}, {0, 3}, {0, 4}}, kColor);
    cleared = Clear(placed, 0.05f);
  }
  std::vector<CubeUnit*> placed;
  Grid::Cleared cleared;
};

TEST_F(TwoColumnsAndARow, CountsThreeLinesAndEmptiesThemAll) {
  EXPECT_EQ(cleared.lines, 3);
  EXPECT_EQ(hud->scoreInt, GameDefine::GetScore(3) + 3);
  // The board is empty at once, before any frame, though the blocks themselves go later.
  EXPECT_EQ(Occupied(), 0u);
  StepFor(30, kDt);
  const auto texts = ActiveTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text(), "60");
  // Centre of (2,0) (3,0) from the columns and (2,0) (3,0) (4,0) from the row.
  const engine::Vector3 at = texts[0]->gameObject().parent()->transform().position();
  // The x values 2, 3, 2, 3, 4 sum to 14, and 14 / 5 is 2.8. Cells shared by a column and the row
  // count in both.
  EXPECT_NEAR(at.x, 2.8f, 1e-5f);
  EXPECT_NEAR(at.y, 0.0f, 1e-5f);
}

TEST_F(TwoColumnsAndARow, BurstsGoColumnsFirstThenTheRowEachCellOnce) {
  // Columns 2 and 3 give eight bursts each and row 0 the six cells they left: 22 in all.
  std::vector<engine::Vector3> expected;
  for (int c : {2, 3})
    for (int r = 0; r < 8; ++r) expected.push_back({static_cast<float>(c), r == 0 ? 0.25f : static_cast<float>(r), 0});
  for (int c : {0, 1, 4, 5, 6, 7}) expected.push_back({static_cast<float>(c), c == 4 ? 0.25f : 0.0f, 0});
  StepFor(30, kDt);  // every group has played
  const auto& pool = particles->GetPool(kColor);
  // Sizes must agree before the loop, which indexes the pool by position and takes its order as
  // the order of play.
  ASSERT_EQ(pool.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const engine::Vector3 p = pool[k]->transform().position();
    // The new cells are read where their drop starts, a quarter cell above their cells.
    EXPECT_NEAR(p.x, expected[k].x, 1e-5f) << k;
    EXPECT_NEAR(p.y, expected[k].y, 1e-5f) << k;
  }
}

TEST_F(GridClearTest, ACellSharedByARowAndAColumnGoesOnce) {
  Fill(Union({RowBut(3, {5}), ColBut(5, {3})}));
  CubeUnit* shared = Place({{3, 5}}, kColor).front();
  Clear({shared}, 0.05f);
  StepFor(30, kDt);
  // Seven cells of the row, seven of the column and the shared one: 15, where counting by line
  // would give 16.
  EXPECT_EQ(particles->GetPool(kColor).size(), 15u);
  EXPECT_EQ(Parked(shared), 1u);
  EXPECT_EQ(shared->ID, CubeUnit::kPreview);
}

TEST_F(GridClearTest, ClearedBlocksStayInSightUntilThePlacedOnesHaveLanded) {
  Fill(RowBut(6, {0}));
  // Taken before the clear, because the board's slot is null right after it.
  CubeUnit* neighbour = grid->grid[6][7];
  Clear(Place({{6, 0}}, kColor), 0.05f);
  EXPECT_EQ(grid->grid[6][7], nullptr);
  // waitDelete 0.15 + drop 0.05: still there at 0.18 s, parked at 0.21 s.
  StepFor(18, kDt);
  EXPECT_EQ(neighbour->transform().position(), engine::Vector3(7, 6, 0));
  EXPECT_EQ(Parked(neighbour), 0u);
  StepFor(3, kDt);
  EXPECT_EQ(Parked(neighbour), 1u);
  EXPECT_EQ(neighbour->transform().position(), engine::Vector3(0, -100, 0));
}

TEST_F(GridClearTest, PreviewPaintsTheLinesTheHeldPieceWouldComplete) {
  Fill(Union({RowBut(2, {3, 4}), ColBut(4, {2})}));
  auto held = Piece({{0, 0}, {0, 1}});
  // The preview is painted in the held piece's colour, which the sprite check below looks for.
  for (CubeUnit* u : held) u->cubeColor = 1;
  // The piece is tried with its origin at row 2, column 3, so it covers (2, 3) and (2, 4).
  grid->CheckGridFillTest(held, 2, 3);
  // Row 2 (six cells) and column 4 (seven cells); (2, 4) is held, not on the board.
  EXPECT_EQ(grid->listFill.size(), 13u);
  for (const Grid::fillData& f : grid->listFill) {
    // The list keeps rows and columns, not blocks, so each entry is looked up on the board while
    // its block is still there.
    const CubeUnit* cell = grid->grid[f.cubeRow][f.cubeCol];
    EXPECT_EQ(cell->ID, CubeUnit::kPreview);
    EXPECT_EQ(cell->render->sprite(), BlockSprite(1));
  }
  for (const CubeUnit* u : held) EXPECT_EQ(u->ID, CubeUnit::kPreview);

  // Undoes both halves of the preview, the ID and the sprite, and empties the list.
  grid->TurnOffAllFillLine();
  EXPECT_TRUE(grid->listFill.empty());
  for (const auto& line : grid->grid)
    for (const CubeUnit* cell : line)
      if (cell) {
        EXPECT_EQ(cell->ID, CubeUnit::kOwnColor);
        EXPECT_EQ(cell->render->sprite(), BlockSprite(cell->cubeColor));
      }
}

TEST_F(GridClearTest, ACellOnTwoPreviewedLinesIsRecordedTwice) {
  Fill(Union({RowBut(1, {1}), ColBut(1, {1}), Cells{{5, 5}}}));
  auto held = Piece({{0, 0}});
  grid->CheckGridFillTest(held, 1, 1);
  // Row 1 and column 1 give seven board cells each. They cross at (1, 1), which is the held cell
  // and not on the board.
  EXPECT_EQ(grid->listFill.size(), 14u);
  grid->TurnOffAllFillLine();
  // Over a spot that completes nothing, nothing is recorded.
  grid->CheckGridFillTest(held, 6, 6);
  EXPECT_TRUE(grid->listFill.empty());
  EXPECT_EQ(held[0]->ID, CubeUnit::kPreview);  // from the first spot: the drag resets held cells itself
}

TEST_F(GridClearTest, ALineClearedAfterAPreviewIsForgottenNotRepainted) {
  Fill(RowBut(0, {7}));
  auto held = Piece({{0, 0}});
  grid->CheckGridFillTest(held, 0, 7);
  ASSERT_EQ(grid->listFill.size(), 7u);
  Clear(Place({{0, 7}}, kColor), 0.05f);
  // The entries point at slots the clear has emptied, so none may remain for a later
  // TurnOffAllFillLine to repaint.
  EXPECT_TRUE(grid->listFill.empty());
}

// Of nine blocks, 70 percent is 6.3, so six go and three stay.
TEST_F(GridClearTest, DeleteSomeBlockTakesSeventyPercentOneFlyOffAfterAnother) {
  std::vector<CubeUnit*> blocks;
  for (int c = 0; c < 8; ++c) blocks.push_back(Occupy(0, c));
  blocks.push_back(Occupy(1, 0));
  const std::size_t parkedBefore = factory->listCube.size();
  grid->DeleteSomeBlock();
  EXPECT_EQ(Occupied(), 3u);
  // A block that has taken off is known by its sorting order 3. It keeps that order once parked,
  // so the count only grows and ends at six.
  const auto flying = [&] {
    return std::count_if(blocks.begin(), blocks.end(),
                         [](const CubeUnit* b) { return b->render->sortingOrder() == 3; });
  };
  // 0.03 s apart, on frames of 0.02 s: the second starts on frame 2, the third on frame 4.
  EXPECT_EQ(flying(), 1);
  StepFor(1, 0.02f);
  EXPECT_EQ(flying(), 1);
  StepFor(1, 0.02f);
  EXPECT_EQ(flying(), 2);
  StepFor(2, 0.02f);
  EXPECT_EQ(flying(), 3);
  StepFor(100, 0.02f);
  EXPECT_EQ(flying(), 6);
  EXPECT_EQ(factory->listCube.size(), parkedBefore + 6);
}

// Seventy percent of one block is 0.7, which does not make a whole block to take.
TEST_F(GridClearTest, DeleteSomeBlockLeavesALoneBlock) {
  Occupy(3, 3);
  grid->DeleteSomeBlock();
  StepFor(100, kDt);
  EXPECT_EQ(Occupied(), 1u);
  EXPECT_NE(grid->grid[3][3], nullptr);
}

TEST_F(GridClearTest, GreyInVisitsEveryBlockOneEveryWaitUnit) {
  const Cells blocks{{0, 0}, {2, 5}, {4, 1}, {7, 7}, {6, 3}};
  Fill(blocks);
  const auto grey = [&] {
    std::size_t n = 0;
    for (auto [r, c] : blocks) n += grid->grid[r][c]->ID == CubeUnit::kGray;
    return n;
  };
  // The routine runs up to its first wait inside this call, so one block is grey before any frame.
  const engine::RoutineHandle run = grid->StartRoutine(grid->StartGrayScale(true));
  EXPECT_EQ(grey(), 1u);
  for (std::size_t k = 2; k <= blocks.size(); ++k) {
    // After two frames the count is unchanged, and the third turns the next block, so each wait is
    // pinned from both sides.
    StepFor(2, kDt);
    EXPECT_EQ(grey(), k - 1);
    StepFor(1, kDt);
    EXPECT_EQ(grey(), k);
  }
  EXPECT_TRUE(engine::RoutineScheduler::Current().IsRunning(run));
  StepFor(3, kDt);  // the last wait, then the empty cells cost nothing
  EXPECT_FALSE(engine::RoutineScheduler::Current().IsRunning(run));
  StepFor(20, kDt);
  EXPECT_EQ(grey(), blocks.size());
  // Grey blocks share sprite 6, whatever their own colour.
  for (auto [r, c] : blocks) EXPECT_EQ(grid->grid[r][c]->render->sprite(), BlockSprite(6));
}

TEST_F(GridClearTest, GreyOutTurnsEachBlockBackAfterDurationGray) {
  CubeUnit* cell = Occupy(5, 5);
  StepFor(1, kDt);  // the frame time the first step adds
  grid->GrayScaleMap(false);
  EXPECT_EQ(cell->ID, CubeUnit::kGray);
  StepFor(4, kDt);  // 0.05 s summed, checked against 0.045 before the next frame
  EXPECT_EQ(cell->ID, CubeUnit::kGray);
  // This frame finds the wait over and gives back both the ID and the block's own sprite.
  StepFor(1, kDt);
  EXPECT_EQ(cell->ID, CubeUnit::kOwnColor);
  EXPECT_EQ(cell->render->sprite(), BlockSprite(cell->cubeColor));
}

// Without durationGray, grey-in changes nothing and grey-out resets at once.
TEST_F(GridClearTest, NoDurationGrayIsAtOnce) {
  grid->durationGray = 0;
  CubeUnit* cell = Occupy(5, 5);
  grid->GrayScaleMap(true);
  EXPECT_EQ(cell->ID, CubeUnit::kOwnColor);
  // Greyed by hand, as grey-in leaves the block alone at zero duration and grey-out would have
  // nothing to undo.
  cell->SetSprite(nullptr, CubeUnit::kGray);
  grid->GrayScaleMap(false);
  EXPECT_EQ(cell->ID, CubeUnit::kOwnColor);
}

}  // namespace
}  // namespace octile
