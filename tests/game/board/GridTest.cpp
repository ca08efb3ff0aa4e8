/*
 * Asks the grid where a piece fits, which cells it would land on and which lines it would
 * complete, and also checks how the board is emptied. The fixture builds the scene, and the tests
 * then occupy cells directly to shape the board. Cells are given as row and column with row 0 at
 * the bottom, while engine vectors hold the column in x and the row in y. A piece's first cell is
 * its anchor, and positions are those of the anchor.
 */
#include "game/board/Grid.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/GameSceneFixture.h"
#include "game/board/CubeUnit.h"
#include "game/pieces/PattemCreater.h"

namespace octile {
namespace {

class GridTest : public GameSceneFixture {
 protected:
  void SetUp() override { Build(); }

  // Every board cell occupied except those listed.
  void FillAllBut(const std::set<std::pair<int, int>>& free) {
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        if (!free.count({r, c})) Occupy(r, c);
  }
};

TEST_F(GridTest, OneCellPieceOnAnEmptyBoardFitsAtTheBottomLeft) {
  const auto piece = Piece({{0, 0}});
  EXPECT_EQ(grid->PosValidPattem(piece), engine::Vector2(0, 0));
  EXPECT_EQ(grid->GetPlacePattem(piece), Vec2(0, 0));
  EXPECT_TRUE(grid->ValidPlaceMoreThanOne(piece));
  EXPECT_FALSE(grid->InvalidPlacePattem(piece));
}

TEST_F(GridTest, APieceThatFitsOnlyAtRowFiveColumnTwo) {
  FillAllBut({{5, 2}});
  const auto piece = Piece({{0, 0}});
  EXPECT_FALSE(grid->InvalidPlacePattem(piece));
  EXPECT_FALSE(grid->ValidPlaceMoreThanOne(piece));
  // The same cell in two orders: PosValidPattem gives x then y, so column 2, row 5 is (2, 5),
  // while GetPlacePattem gives row then column, (5, 2).
  EXPECT_EQ(grid->PosValidPattem(piece), engine::Vector2(2, 5));
  EXPECT_EQ(grid->GetPlacePattem(piece), Vec2(5, 2));
}

TEST_F(GridTest, APieceThatFitsNowhereGivesTheOrigin) {
  FillAllBut({});
  const auto piece = Piece({{0, 0}});
  EXPECT_TRUE(grid->InvalidPlacePattem(piece));
  EXPECT_FALSE(grid->ValidPlaceMoreThanOne(piece));
  // The origin is also the answer for a piece that really fits at the bottom left, so only
  // InvalidPlacePattem tells the two cases apart.
  EXPECT_EQ(grid->PosValidPattem(piece), engine::Vector2(0, 0));
  EXPECT_EQ(grid->GetPlacePattem(piece), Vec2(0, 0));
}

TEST_F(GridTest, TheSearchTakesTheLowestRowThenTheLowestColumn) {
  struct Case {
    std::set<std::pair<int, int>> free;
    Vec2 first;
  };
  const Case cases[] = {
      {{{3, 6}, {5, 1}}, Vec2(3, 6)},
      {{{4, 7}, {4, 2}}, Vec2(4, 2)},
      {{{7, 0}, {0, 7}}, Vec2(0, 7)},
  };
  for (const Case& c : cases) {
    // Emptying the board first matters because the cases share one grid: cells filled for the
    // previous case would otherwise still cover this one's free cells.
    grid->SetAllBlock();
    FillAllBut(c.free);
    const auto piece = Piece({{0, 0}});
    EXPECT_EQ(grid->GetPlacePattem(piece), c.first) << c.first.Print();
    EXPECT_TRUE(grid->ValidPlaceMoreThanOne(piece));
  }
}

TEST_F(GridTest, LandingCellsFollowTheAnchorNotTheLowestCell) {
  // The anchor is the upper cell of a vertical pair.
  const auto piece = Piece({{1, 0}, {0, 0}});
  // With the anchor on row 0 the second cell would land on row -1, so the lowest row this piece
  // can take is 1.
  EXPECT_TRUE(grid->InvalidPoint(piece, 0, 3));
  EXPECT_FALSE(grid->InvalidPoint(piece, 1, 3));
  EXPECT_EQ(grid->GetPlacePattem(piece), Vec2(1, 0));
  EXPECT_EQ(grid->PosValidPattem(piece), engine::Vector2(0, 1));
}

TEST_F(GridTest, InvalidPointRefusesCellsOffTheBoardOrTaken) {
  Occupy(2, 4);
  const auto bar = Piece({{0, 0}, {0, 1}, {0, 2}});  // horizontal bar of three
  struct Case {
    int row, col;
    bool refused;
  };
  // The bar covers the anchor's column and the next two: from column 5 it ends on 7 and fits, from
  // 6 it would reach 8. On row 2, column 1 covers 1 to 3 and stops short of the taken cell, column
  // 2 runs into it, and column 5 starts beyond it.
  const Case cases[] = {
      {0, 0, false}, {0, 5, false}, {0, 6, true}, {7, 0, false}, {8, 0, true},  {-1, 0, true},
      {0, -1, true}, {2, 1, false}, {2, 2, true}, {2, 4, true},  {2, 5, false},
  };
  for (const Case& c : cases) EXPECT_EQ(grid->InvalidPoint(bar, c.row, c.col), c.refused) << c.row << "," << c.col;
}

TEST_F(GridTest, ABoardWithoutRowsFitsNothing) {
  grid->numberRow = 0;
  grid->Preload();
  // A search with no rows to look through must count as no fit.
  EXPECT_TRUE(grid->InvalidPlacePattem(Piece({{0, 0}})));
}

TEST_F(GridTest, RowAndColumnFillIgnoreTheGivenCell) {
  for (int c = 0; c < 8; ++c)
    if (c != 3) Occupy(2, c);                // row 2 full but for (2, 3)
  for (int c = 0; c < 8; ++c) Occupy(5, c);  // row 5 full
  // Rows 2 and 5 are skipped because (2, 6) and (5, 6) are already occupied by the loops above.
  for (int r = 0; r < 8; ++r)
    if (r != 2 && r != 5) Occupy(r, 6);  // column 6 full
  struct Case {
    int r, c;
    bool row, col;
  };
  const Case cases[] = {
      {2, 3, true, false},  // the only gap of row 2 is the cell itself
      {2, 6, false, true},  // row 2 has its gap elsewhere
      {5, 0, true, false},  // a full row counts too
      {5, 6, true, true},  {0, 0, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid->IsRowFillWith(c.r, c.c), c.row) << c.r << "," << c.c;
    EXPECT_EQ(grid->IsColFillWith(c.r, c.c), c.col) << c.r << "," << c.c;
  }
}

TEST_F(GridTest, SetAllBlockReturnsEveryBlockToThePoolInRowMajorOrder) {
  // The cells are occupied out of board order, so the pool order checked below can come only from
  // the walk over the grid, not from the order of creation.
  CubeUnit* late = Occupy(2, 1);
  CubeUnit* first = Occupy(0, 0);
  CubeUnit* second = Occupy(0, 5);
  ASSERT_TRUE(factory->listCube.empty());
  grid->SetAllBlock();
  for (const auto& line : grid->grid)
    for (const CubeUnit* cell : line) EXPECT_EQ(cell, nullptr);
  EXPECT_EQ(factory->listCube, (std::vector<CubeUnit*>{first, second, late}));
  for (const CubeUnit* cell : factory->listCube) EXPECT_EQ(cell->transform().position(), engine::Vector3(0, -100, 0));
  // The pool gives back its last entry first, and row 2 was emptied last.
  EXPECT_EQ(factory->CreateABlock({0, 0}, 1), late);
}

TEST_F(GridTest, InsideBorderNamesTheSideACellLeftBy) {
  struct Case {
    int row, col, code;
  };
  // The column is judged before the row, so the corners (-1, -1) and (-1, 8) count as left and
  // right. Code 3 needs a column on the board, and leaving over the top, as (8, 3) does, gives 0
  // like a cell inside.
  const Case cases[] = {{0, -1, 1}, {-1, -1, 1}, {3, 8, 2}, {-1, 8, 2}, {-1, 3, 3}, {8, 3, 0}, {4, 4, 0}};
  CubeUnit* cell = Piece({{0, 0}}).front();
  for (const Case& c : cases) {
    cell->row = c.row;
    cell->col = c.col;
    EXPECT_EQ(grid->insideBorder(*cell), c.code) << c.row << "," << c.col;
  }
}

}  // namespace
}  // namespace octile
