// The board's rules on the value model: fitting, the first fit, completed lines, clearing and
// points.
#include "game/rules/Board.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/settings/GameDefine.h"

namespace octile {
namespace {

// Insertion order matters: the first cell listed becomes the anchor, the one that lands on the row
// and column a test passes in.
Piece Cells(std::initializer_list<Cell> cells) {
  Piece piece;
  for (const Cell& c : cells) piece.Add(c);
  return piece;
}

// Rows given top first as on screen, '#' taken.
Board Drawn(const std::vector<std::string>& rows) {
  // The first string sets the width for the whole board, so a drawing needs at least one row and
  // no row shorter than the first.
  Board board(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
  // Row 0 is the bottom of the board but the last string of the drawing, so the row index is
  // flipped: with three strings, r = 0 reads rows[2].
  for (int r = 0; r < board.rows(); ++r)
    for (int c = 0; c < board.cols(); ++c)
      board.Set(r, c, rows[static_cast<std::size_t>(board.rows() - 1 - r)][static_cast<std::size_t>(c)] == '#');
  return board;
}

const Piece kDot = Cells({{0, 0}});
const Piece kBar3 = Cells({{0, 0}, {0, 1}, {0, 2}});
// Anchored on its top cell: the rest hangs below it.
const Piece kHanging = Cells({{1, 0}, {0, 0}});

struct FitCase {
  const char* name;
  Piece piece;
  int row, col;
  bool fits;
};

TEST(Board, FitsTheAnchorOnTheCellAndTheRestOnFreeCells) {
  const Board board = Drawn({
      "....",
      ".#..",
      "....",
  });
  // Offsets count from the anchor. kHanging on (1, 0) takes (1, 0) and (0, 0), which are both
  // free; on (2, 1) its anchor is free but the second cell falls on the taken (1, 1).
  const FitCase cases[] = {
      {"on a free cell", kDot, 0, 0, true},
      {"on a taken cell", kDot, 1, 1, false},
      {"off the board", kDot, 3, 0, false},
      {"negative", kDot, 0, -1, false},
      {"bar along the bottom", kBar3, 0, 1, true},
      {"bar over the taken cell", kBar3, 1, 0, false},
      {"bar past the right edge", kBar3, 0, 2, false},
      {"hanging: the rest goes below the anchor", kHanging, 1, 0, true},
      {"hanging from the bottom row", kHanging, 0, 0, false},
      {"hanging onto the taken cell", kHanging, 2, 1, false},
  };
  for (const FitCase& c : cases) EXPECT_EQ(board.Fits(c.piece, c.row, c.col), c.fits) << c.name;
}

TEST(Board, FirstFitIsBottomRowFirstLeftToRight) {
  const Board board = Drawn({
      "#..#",
      "##.#",
      "###.",
  });
  // The free cells are (0, 3), (1, 2), (2, 1) and (2, 2). Row 0 is searched first, so its far
  // right cell wins over those further left in higher rows.
  EXPECT_EQ(board.FirstFit(kDot), (Cell{0, 3}));
  EXPECT_EQ(board.FirstFit(kHanging), (Cell{2, 2}));
  // The longest free run in a row is two cells, (2, 1) and (2, 2), so a bar of three has no place.
  EXPECT_EQ(board.FirstFit(kBar3), std::nullopt);
  EXPECT_TRUE(board.FitsMoreThanOnce(kDot));
  EXPECT_FALSE(board.FitsMoreThanOnce(kHanging));  // (2, 2) only
  EXPECT_FALSE(board.FitsAnywhere(kBar3));
}

struct PlaceCase {
  const char* name;
  std::vector<std::string> before;
  Piece piece;
  int row, col;
  std::vector<std::string> after;
  int lines;
};

TEST(Board, PlaceClearsEveryCompletedRowAndColumnAtOnce) {
  const PlaceCase cases[] = {
      {"no line", {"...", "...", "..."}, kDot, 0, 0, {"...", "...", "#.."}, 0},
      {"a row", {"...", "...", "##."}, kDot, 0, 2, {"...", "...", "..."}, 1},
      {"a row and a column through the placed cell", {"..#", "..#", "##."}, kDot, 0, 2, {"...", "...", "..."}, 2},
      {"a row, the rest stays", {"#..", "...", ".##"}, kDot, 0, 0, {"#..", "...", "..."}, 1},
      {"a bar fills a row", {".#.", "...", "..."}, kBar3, 0, 0, {".#.", "...", "..."}, 1},
      {"a hanging piece fills a column", {"...", "...", "#.."}, kHanging, 2, 0, {"...", "...", "..."}, 1},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = Drawn(c.before);
    // Asked before Place, which changes the board; the prediction must match the lines really
    // cleared.
    const Board::Lines expected = board.LinesCompletedBy(c.piece, c.row, c.col);
    const Board::Placement placed = board.Place(c.piece, c.row, c.col);
    EXPECT_EQ(placed.cleared.count(), c.lines);
    EXPECT_EQ(placed.cleared, expected);
    // This counts the piece's own cells, not the cleared ones: the hanging piece that fills a
    // column reports 2 although three cells vanish.
    EXPECT_EQ(placed.cells, static_cast<int>(c.piece.size()));
    EXPECT_EQ(placed.points, GameDefine::GetScore(c.lines) + placed.cells);
    EXPECT_EQ(board, Drawn(c.after));
  }
}

TEST(Board, LinesCompletedByLeavesTheBoardAndIgnoresCellsOffIt) {
  const Board board = Drawn({
      "....",
      "###.",
  });
  // The bar's anchor on (0, 3): its other two cells run off the right edge.
  const Board::Lines lines = board.LinesCompletedBy(kBar3, 0, 3);
  EXPECT_TRUE(lines.HasRow(0));
  EXPECT_FALSE(lines.HasRow(1));
  EXPECT_EQ(lines.cols, 0);
  EXPECT_EQ(board.Count(), 3);
}

TEST(Board, TheLastCellOfTheTopRowAndRightColumnClearsBoth) {
  // The corner is the board's highest bit.
  Board board;
  for (int i = 0; i < 7; ++i) {
    board.Set(7, i, true);
    board.Set(i, 7, true);
  }
  // A cell on neither full line, to show that clearing takes nothing else: 16 cells are taken
  // after the move, 15 go and this one stays.
  board.Set(0, 0, true);
  const Board::Placement placed = board.Place(kDot, 7, 7);
  EXPECT_TRUE(placed.cleared.HasRow(7));
  EXPECT_TRUE(placed.cleared.HasCol(7));
  EXPECT_EQ(placed.cleared.count(), 2);
  EXPECT_EQ(board.Count(), 1);
  EXPECT_TRUE(board.Occupied(0, 0));
}

TEST(Board, EveryLineFullClearsTheWholeBoard) {
  Board board;
  for (int r = 0; r < board.rows(); ++r)
    for (int c = 0; c < board.cols(); ++c)
      if (r != 3 || c != 4) board.Set(r, c, true);
  // The one hole lies in the last open row and column, so filling it completes all 8 rows and 8
  // columns together.
  EXPECT_EQ(board.Place(kDot, 3, 4).cleared.count(), 16);
  EXPECT_EQ(board.Count(), 0);
}

TEST(Piece, AQuarterTurnTakesRowAndColumnToMinusColumnAndRow) {
  const Piece l = Cells({{0, 0}, {0, 1}, {1, 0}});
  // One turn maps (r, c) to (-c, r): (0, 1) goes to (-1, 0) and (1, 0) to (0, 1), while the anchor
  // at (0, 0) stays put.
  EXPECT_EQ(l.Turned(1), Cells({{0, 0}, {-1, 0}, {0, 1}}));
  EXPECT_EQ(l.Turned(2), Cells({{0, 0}, {0, -1}, {-1, 0}}));
  EXPECT_EQ(l.Turned(4), l);
}

TEST(Piece, OfFrameReadsTheCellsInFrameOrder) {
  std::vector<bool> frame(10, false);
  // With a frame 5 wide, index i is row i / 5 and column i % 5, so 1, 5 and 6 are (0, 1), (1, 0)
  // and (1, 1).
  frame[1] = frame[5] = frame[6] = true;
  EXPECT_EQ(Piece::OfFrame(frame, 5), Cells({{0, 1}, {1, 0}, {1, 1}}));
}

}  // namespace
}  // namespace octile
