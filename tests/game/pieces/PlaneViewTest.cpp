// The carried piece: held above the finger, snapped to the board, previewed, and dropped in or
// sent home.
#include "game/pieces/PlaneView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/VectorNear.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameFixture.h"
#include "game/app/MainState.h"
#include "game/audio/MainAudio.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/GroundView.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/PattemCreater.h"
#include "support/CaseName.h"

namespace octile {
namespace {

class PlaneViewTest : public GameFixture {
 protected:
  void SetUp() override {
    BuildGame();
    // Pieces in the other slots keep a placement from bringing a new deal.
    ShowPiece(1, Types::O0);
    ShowPiece(2, Types::O0);
  }
  engine::Vector3 Ghost(int i) const { return ghost->listBlock[i]->transform().position(); }
  // The newest entry is at the back of the list, so a sound must have been played before this is
  // called.
  TypeAudio LastSound() const { return audio->RecentSounds().back().first; }
};

TEST_F(PlaneViewTest, PickUpStartsSmallUnderTheFingerAndGrowsToBoardSize) {
  ShowPiece(0, Types::I0);
  // A hint is put on the board first, so that the pick-up has one to take away.
  hints->ShowHelp(Piece({{0, 0}}), {5, 5});
  Press(SlotPos(0));
  Step();
  ASSERT_EQ(drag->state, PlaneView::State::Drag);
  ASSERT_EQ(drag->listBlock.size(), 2u);
  EXPECT_TRUE(hints->listBlockActive.empty());
  EXPECT_EQ(drag->listBlock[0]->render->sortingOrder(), 5);
  // One frame after the press the growth has just begun, so the copy is still smaller than a board
  // cell.
  EXPECT_LT(drag->listBlock[0]->transform().localScale().x, drag->scale);
  Step(FramesFor(drag->duration));
  EXPECT_FALSE(drag->scaling());
  EXPECT_FLOAT_EQ(drag->listBlock[0]->transform().localScale().x, drag->scale);
  // Centred distanceTouch above the pointer, one board cell apart.
  const engine::Vector3 a = PositionOf(drag->listBlock[0]), b = PositionOf(drag->listBlock[1]);
  // For a domino the centre is the mean of its two cells, so neither cell stands right above the
  // pointer.
  EXPECT_NEAR((a.x + b.x) / 2, SlotPos(0).x, 1e-3f);
  EXPECT_NEAR(a.y, SlotPos(0).y + drag->distanceTouch, 1e-3f);
  EXPECT_NEAR(b.x - a.x, 1, 1e-4f);
}

TEST_F(PlaneViewTest, PieceHeldAboveThePointerSnapsToTheNearestCell) {
  ShowPiece(0, Types::O0);
  drag->distanceTouch = 2;
  Press(SlotPos(0));
  // One frame for the press and then the whole growth, so the held position is read at full size.
  Step(FramesFor(drag->duration) + 1);
  // The piece is held 2 above the pointer, at (3.2, 3.4), which rounds to column 3 and row 3.
  PointerTo({3.2f, 1.4f});
  Step();
  EXPECT_NEAR(PositionOf(drag->listBlock[0]).x, 3.2f, 1e-3f);
  EXPECT_NEAR(PositionOf(drag->listBlock[0]).y, 3.4f, 1e-3f);
  EXPECT_TRUE(test::VectorNear(Ghost(0), {3, 3, 0}));
  Release({3.2f, 1.4f});
  Step();
  EXPECT_NE(grid->grid[3][3], nullptr);
  EXPECT_EQ(drag->state, PlaneView::State::Free);
}

struct SnapCase {
  const char* name;
  engine::Vector2 anchor;
  int row;
  int col;
  friend std::ostream& operator<<(std::ostream& os, const SnapCase& c) { return os << c.name; }
};

class PlaneViewSnapTest : public PlaneViewTest, public ::testing::WithParamInterface<SnapCase> {};

// The nearest cell is found with ties going to the even number: 2.5 gives 2 and 3.5 gives 4, so
// the same half can go down in one place and up in another. A change to plain rounding up would
// move the target cell on such ties.
TEST_P(PlaneViewSnapTest, HalvesRoundToEven) {
  const SnapCase c = GetParam();
  ShowPiece(0, Types::O0);
  // In this mode faceMousePos says where the piece is held instead of the pointer, so the anchor
  // reaches the rounding without the touch distance added.
  drag->isAuto = true;
  drag->faceMousePos = c.anchor;
  Press(SlotPos(0));
  Step(FramesFor(drag->duration) + 1);
  // The column is x and the row is y, so the two swap places between the case and the position.
  EXPECT_TRUE(test::VectorNear(Ghost(0), {static_cast<float>(c.col), static_cast<float>(c.row), 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaneViewSnapTest,
                         ::testing::Values(SnapCase{"column down, row up", {2.5f, 3.5f}, 4, 2},
                                           SnapCase{"column up, row down", {1.5f, 0.5f}, 0, 2},
                                           SnapCase{"just off the halves", {4.49f, 5.51f}, 6, 4},
                                           SnapCase{"both down", {6.5f, 6.5f}, 6, 6}),
                         test::ByName);

TEST_F(PlaneViewTest, ReleaseInTheSameFrameAsAMoveDropsAtTheNewCell) {
  ShowPiece(0, Types::O0);
  const engine::Vector2 pointer = DragTo(0, 2, 2);
  // The pointer moves three cells and lets go between two frames. The drop has to use the release
  // position, not the cell previewed in the frame before.
  Release(pointer + engine::Vector2{3, 0});
  Step();
  EXPECT_EQ(grid->grid[2][2], nullptr);
  EXPECT_NE(grid->grid[2][5], nullptr);
}

TEST_F(PlaneViewTest, PreviewIsWorkedOutOncePerTargetCell) {
  // Rows 0 and 1 lack only column 3: an O0 there completes the row.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 8; ++c)
      if (c != 3) Occupy(r, c);
  ShowPiece(0, Types::O0);
  const engine::Vector2 pointer = DragTo(0, 0, 3);
  // Seven cells, not eight: the list holds the blocks already in the row, and the carried one
  // completes it.
  EXPECT_EQ(grid->listFill.size(), 7u);
  // Emptying the list by hand makes it a marker: it stays empty unless the preview is worked out
  // again.
  grid->ClearListFill();
  PointerTo(pointer + engine::Vector2{0.2f, 0.1f});
  Step();
  EXPECT_TRUE(grid->listFill.empty());  // same cell: not worked out again
  // One cell up is a new target, and row 1 is the one that would now be completed.
  PointerTo(pointer + engine::Vector2{0, 1});
  Step();
  ASSERT_EQ(grid->listFill.size(), 7u);
  EXPECT_EQ(grid->listFill.front().cubeRow, 1);
}

TEST_F(PlaneViewTest, ARefusedCellTakesBackTheGhostAndThePreview) {
  // Row 0 lacks only column 3: an O0 there completes it.
  for (int c = 0; c < 8; ++c)
    if (c != 3) Occupy(0, c);
  ShowPiece(0, Types::O0);
  const engine::Vector2 pointer = DragTo(0, 0, 3);
  const CubeUnit* held = drag->listBlock.front();
  ASSERT_EQ(grid->listFill.size(), 7u);
  EXPECT_EQ(held->ID, CubeUnit::kPreview);
  EXPECT_TRUE(test::VectorNear(Ghost(0), {3, 0, 0}));

  PointerTo(pointer + engine::Vector2{-1, 0});  // over the block on (0, 2)
  Step();
  EXPECT_TRUE(grid->listFill.empty());
  EXPECT_EQ(held->ID, CubeUnit::kOwnColor);
  // The blocks in the row had taken the preview look as well, so they must get their own colour
  // back along with the held cell.
  EXPECT_EQ(grid->grid[0][0]->ID, CubeUnit::kOwnColor);
  // The ghost cells are marked free and parked below the board.
  EXPECT_TRUE(std::none_of(ghost->check.begin(), ghost->check.end(), [](bool used) { return used; }));
  EXPECT_EQ(Ghost(0), engine::Vector3(0, -100, 0));

  // The refusal forgot the cell, so coming back works the preview out again.
  PointerTo(pointer);
  Step();
  EXPECT_EQ(grid->listFill.size(), 7u);
  EXPECT_EQ(held->ID, CubeUnit::kPreview);
  EXPECT_TRUE(test::VectorNear(Ghost(0), {3, 0, 0}));
}

// The target cell of the last drop must not be remembered into the next carry. If it were, the
// second piece would count as not having moved, and its preview would be skipped.
TEST_F(PlaneViewTest, ANewCarryOverTheLastDropsCellWorksItsPreviewOut) {
  // Rows 0 and 1 lack only column 1. An O0 on (1, 1) clears row 1; then an upright domino
  // with its first cell on the same (1, 1) would complete row 0.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 8; ++c)
      if (c != 1) Occupy(r, c);
  drag->isAuto = true;  // picked up right over its target, as the demo does
  ShowPiece(0, Types::O0);
  drag->faceMousePos = {1, 1};
  Press(SlotPos(0));
  Step(FramesFor(drag->duration) + 1);
  ASSERT_EQ(grid->listFill.size(), 7u);
  drag->PlacePattemGround();
  ASSERT_EQ(grid->grid[1][4], nullptr);  // row 1 went
  ASSERT_NE(grid->grid[0][4], nullptr);
  // The piece is already placed, so this release only ends the press and lets the next one count
  // as new.
  Release(SlotPos(0));
  Step();

  // Turned once, the domino has its first cell on top and its second one row below.
  ShowPiece(0, Types::I0, 1);
  // The anchor is the middle of the domino, so its cells are held at y = 1.1 and y = 0.1, which
  // round to rows 1 and 0.
  drag->faceMousePos = {1, 0.6f};
  Press(SlotPos(0));
  Step(FramesFor(drag->duration) + 1);
  ASSERT_EQ(drag->listBlock.size(), 2u);
  EXPECT_TRUE(test::VectorNear(Ghost(0), {1, 1, 0}));
  EXPECT_TRUE(test::VectorNear(Ghost(1), {1, 0, 0}));
  EXPECT_EQ(grid->listFill.size(), 7u);
  // Row 1 was cleared by the first drop, so the upper cell completes nothing there. The lower one
  // fills the gap in row 0 and shows the preview.
  EXPECT_EQ(drag->listBlock[0]->ID, CubeUnit::kOwnColor);
  EXPECT_EQ(drag->listBlock[1]->ID, CubeUnit::kPreview);
}

struct RefusedCase {
  const char* name;
  bool occupied;           // (3, 3) holds a block
  int framesBeforeDrop;    // after the press
  engine::Vector2 anchor;  // where the piece's cell is held
  friend std::ostream& operator<<(std::ostream& os, const RefusedCase& c) { return os << c.name; }
};

class PlaneViewRefusedTest : public PlaneViewTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PlaneViewRefusedTest, RefusedDropFliesHomeWithinTheCap) {
  const RefusedCase c = GetParam();
  if (c.occupied) Occupy(3, 3);
  ShowPiece(0, Types::O0);
  slots[0]->speed = 1;  // uncapped, every flight below would take seconds
  const engine::Vector3 home = PositionOf(slots[0]->listBlock[0]);

  Press(SlotPos(0));
  Step(c.framesBeforeDrop);
  // The pointer to the copy is kept because the drop empties the list, and the pool is searched
  // for it afterwards.
  const CubeUnit* copy = drag->listBlock.front();
  // The touch distance is taken off, so the cell itself, and not the finger, ends up at the
  // anchor.
  const engine::Vector2 pointer = c.anchor - engine::Vector2{0, drag->distanceTouch};
  PointerTo(pointer);
  Step();
  Release(pointer);
  Step();
  EXPECT_EQ(drag->state, PlaneView::State::Free);
  EXPECT_TRUE(drag->listBlock.empty());
  // The copies go back to the factory's pool. The slot's own cells make the flight home.
  EXPECT_NE(std::find(factory->listCube.begin(), factory->listCube.end(), copy), factory->listCube.end());
  EXPECT_EQ(slots[0]->state, NextViewer::State::Show);
  EXPECT_TRUE(slots[0]->runningHome());
  EXPECT_EQ(slots[0]->listBlock[0]->render->sortingOrder(), NextViewer::kGoHomeLayer);
  // Cell (3, 3) must be as it was before: still holding its block in one case and still empty in
  // the others.
  EXPECT_EQ(grid->grid[3][3] != nullptr, c.occupied);

  Step(FramesFor(NextViewer::kMaxGoHomeTime) - 1);
  EXPECT_FALSE(slots[0]->runningHome());
  EXPECT_TRUE(test::VectorNear(PositionOf(slots[0]->listBlock[0]), home));
  EXPECT_FLOAT_EQ(slots[0]->listBlock[0]->transform().localScale().x, slots[0]->scale);
}

// In the last case the target cell is free, and the drop is refused because the piece has not
// finished growing.
INSTANTIATE_TEST_SUITE_P(Cases, PlaneViewRefusedTest,
                         ::testing::Values(RefusedCase{"OffTheBoard", false, 10, {3.5f, 12}},
                                           RefusedCase{"OnABlock", true, 10, {3, 3}},
                                           RefusedCase{"WhileGrowing", false, 1, {3, 3}}),
                         test::ByName);

TEST_F(PlaneViewTest, PlacedPieceBecomesBoardCellsAndEmptiesItsSlot) {
  ShowPiece(0, Types::L0, 0);
  // Each cell's index is added to the target, so (1,0) lands on row 3, column 2.
  Drop(0, 2, 2);  // L0: (0,0), (0,1), (1,0)
  for (auto [r, c] : std::vector<std::pair<int, int>>{{2, 2}, {2, 3}, {3, 2}}) {
    ASSERT_NE(grid->grid[r][c], nullptr);
    EXPECT_EQ(grid->grid[r][c]->row, r);
    EXPECT_EQ(grid->grid[r][c]->col, c);
  }
  EXPECT_EQ(slots[0]->state, NextViewer::State::Null);
  EXPECT_TRUE(slots[0]->listBlock.empty());
  EXPECT_EQ(slots[1]->state, NextViewer::State::Show);  // no new deal while pieces are left
  EXPECT_EQ(LastSound(), TypeAudio::SoundStop);
  Step(FramesFor(PlaneView::kMaxDropTime));
  // The grid is indexed by row and then column, while a position is (column, row).
  EXPECT_TRUE(test::VectorNear(PositionOf(grid->grid[3][2]), {2, 3, 0}));
}

TEST_F(PlaneViewTest, ALineClearingPlacementPlaysTheCollectSound) {
  // Seven blocks leave only column 0 open, so the single cell completes the row.
  for (int c = 1; c < 8; ++c) Occupy(0, c);
  ShowPiece(0, Types::O0);
  Drop(0, 0, 0);
  EXPECT_EQ(LastSound(), TypeAudio::SounCollect1);
  EXPECT_EQ(grid->grid[0][4], nullptr);
}

TEST_F(PlaneViewTest, FallIsCappedWhateverTheDistance) {
  ShowPiece(0, Types::O0);
  drag->speedMoveDrop = 1;  // uncapped, the fall below would take about half a second
  const engine::Vector2 pointer = DragTo(0, 4, 4);
  // An offset of 0.45 in both directions still rounds to cell (4, 4), but leaves about 0.64 of a
  // cell to fall.
  Release(pointer + engine::Vector2{0.45f, 0.45f});
  Step();
  const CubeUnit* placed = grid->grid[4][4];
  ASSERT_NE(placed, nullptr);
  // The cell belongs to the board as soon as it is released, while its picture is still on the
  // way.
  EXPECT_GT(engine::Vector3::Distance(PositionOf(placed), {4, 4, 0}), 0.1f);
  Step(FramesFor(PlaneView::kMaxDropTime) - 2);
  EXPECT_TRUE(test::VectorNear(PositionOf(placed), {4, 4, 0}));
}

TEST_F(PlaneViewTest, TutorialAcceptsOnlyAPlacementThatCompletesALine) {
  for (int c = 1; c < 8; ++c) Occupy(0, c);
  ShowPiece(0, Types::O0);
  MainState::typePlay = MainState::TypePlay::Tutorial;
  // Cell (4, 4) is free and would be accepted in normal play. It completes no line, so here the
  // piece goes home.
  Drop(0, 4, 4);
  EXPECT_EQ(grid->grid[4][4], nullptr);
  EXPECT_EQ(slots[0]->state, NextViewer::State::Show);
  EXPECT_TRUE(grid->listFill.empty());
  // The flight has to end first, so that the second try starts from a piece resting in its slot.
  Step(FramesFor(NextViewer::kMaxGoHomeTime));
  Drop(0, 0, 0);
  EXPECT_EQ(slots[0]->state, NextViewer::State::Null);
  EXPECT_EQ(grid->grid[0][3], nullptr);  // row 0 went
}

TEST_F(PlaneViewTest, ReleaseWithNothingCarriedDoesNothing) {
  // The press is on the board and away from the rack, so no carry starts and the release finds
  // nothing to drop.
  Press({3, 3});
  Step();
  Release({3, 3});
  Step();
  EXPECT_EQ(drag->state, PlaneView::State::Free);
  EXPECT_EQ(slots[1]->state, NextViewer::State::Show);
}

}  // namespace
}  // namespace octile
