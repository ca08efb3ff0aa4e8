// The demo's choice of move: which slot it plays (first fit and greedy) and where it aims.
#include "game/rules/DemoChooser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/Board.h"
#include "game/rules/Piece.h"
#include "support/CaseName.h"

namespace octile {
namespace {

using Policy = DemoChooser::Policy;
using Look = DemoChooser::Slot::Look;

Piece Cells(std::initializer_list<Cell> cells) {
  Piece piece;
  for (const Cell& c : cells) piece.Add(c);
  return piece;
}

// Cases are filled in by position, so the order of the fields is part of every row below.
struct ChoiceCase {
  std::string name;
  Policy policy;
  // A completely full board can't be written as a case, because an empty list leaves the board
  // untouched.
  std::vector<Cell> free;  // the board is full but these; empty: an empty board
  DemoChooser::Rack rack;
  std::optional<int> slot;  // the slot played; none: the demo waits
  // Not compared when the demo is expected to wait; those cases put {} here.
  Cell target;
};

class DemoChooserTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DemoChooserTest, ChoosesTheSlotAndTheTarget) {
  const ChoiceCase& c = GetParam();
  Board board;
  if (!c.free.empty()) {
    for (int r = 0; r < board.rows(); ++r)
      for (int col = 0; col < board.cols(); ++col) board.Set(r, col, true);
    for (const Cell& f : c.free) board.Set(f.row, f.col, false);
  }
  const std::optional<DemoChooser::Move> move = DemoChooser::Choose(c.policy, board, c.rack);
  // Stops the case when only one side has a move, so past the return below both optionals hold a
  // value and can be dereferenced.
  ASSERT_EQ(move.has_value(), c.slot.has_value());
  if (!move) return;
  EXPECT_EQ(move->slot, *c.slot);
  EXPECT_EQ(move->target, c.target) << move->target.row << "," << move->target.col;
}

const DemoChooser::Slot kEmpty{};
const DemoChooser::Slot kDot{Look::Shown, Cells({{0, 0}})};
const DemoChooser::Slot kSquare{Look::Shown, Cells({{0, 0}, {0, 1}, {1, 0}, {1, 1}})};
const DemoChooser::Slot kDomino{Look::Shown, Cells({{0, 0}, {0, 1}})};  // two cells side by side
// Copies the piece of kDot, so it must stay below it: namespace constants in one file are
// initialised in the order they are written.
const DemoChooser::Slot kDimmedDot{Look::Dimmed, kDot.piece};
const DemoChooser::Slot kDimmedDomino{Look::Dimmed, kDomino.piece};
// Free: (0,2), (0,5), (0,6) on row 0, and row 3 all but (3,6), (3,7).
const std::vector<Cell> kRows{{0, 2}, {0, 5}, {0, 6}, {3, 6}, {3, 7}};

// Two expectations are easy to misread. With only (4,4) free, a square in slot 2 is still played,
// aimed at (0,0) although that cell is taken: first fit doesn't test the last slot. With kRows,
// greedy prefers the domino at (3,6), which fills both gaps of row 3; at (0,5) it would leave
// (0,2) open in row 0. First fit stops at (0,5), the first pair of free neighbours counting up
// from row 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoChooserTest,
    ::testing::Values(
        ChoiceCase{"all three fit: slot 0 at the first cell", Policy::FirstFit, {}, {kDot, kDot, kDot}, 0, {0, 0}},
        ChoiceCase{"slot 0 dimmed: slot 1", Policy::FirstFit, {}, {kDimmedDot, kDot, kDot}, 1, {0, 0}},
        ChoiceCase{
            "slot 0 shown but fitting nowhere: slot 1", Policy::FirstFit, {{4, 4}}, {kSquare, kDot, kDot}, 1, {4, 4}},
        ChoiceCase{"slots 0 and 1 used: slot 2", Policy::FirstFit, {}, {kEmpty, kEmpty, kSquare}, 2, {0, 0}},
        ChoiceCase{"slot 2 is played untested", Policy::FirstFit, {{4, 4}}, {kEmpty, kSquare, kSquare}, 2, {0, 0}},
        ChoiceCase{"no piece in the rack: wait", Policy::FirstFit, {}, {kEmpty, kEmpty, kEmpty}, std::nullopt, {}},
        ChoiceCase{"slot 2 empty after two misfits: wait",
                   Policy::FirstFit,
                   {{4, 4}},
                   {kSquare, kSquare, kEmpty},
                   std::nullopt,
                   {}},
        ChoiceCase{
            "first fit bottom row first, left to right", Policy::FirstFit, kRows, {kDomino, kDot, kDot}, 0, {0, 5}},
        ChoiceCase{"greedy takes the move that clears a line", Policy::Greedy, kRows, {kDot, kDomino, kDot}, 1, {3, 6}},
        ChoiceCase{"greedy ties go to the first found", Policy::Greedy, kRows, {kDot, kDot, kDot}, 0, {0, 2}},
        ChoiceCase{"greedy never plays a dimmed piece", Policy::Greedy, kRows, {kDot, kDimmedDomino, kDot}, 0, {0, 2}},
        ChoiceCase{"greedy with no piece: wait", Policy::Greedy, {}, {kEmpty, kEmpty, kEmpty}, std::nullopt, {}}),
    test::ByName);

// An unknown name reads back as an empty optional, which never equals a policy, so a name missing
// from either direction fails here.
TEST(DemoChooserPolicy, NamesReadBack) {
  for (const Policy p : {Policy::FirstFit, Policy::Greedy})
    EXPECT_EQ(DemoChooser::PolicyFromName(DemoChooser::Name(p)), p);
  // The literal pins the spelling itself; the round trip above would still hold if both directions
  // changed together. Matching is by exact case, so "Greedy" is no policy.
  EXPECT_EQ(DemoChooser::PolicyFromName("first-fit"), Policy::FirstFit);
  EXPECT_EQ(DemoChooser::PolicyFromName("Greedy"), std::nullopt);
  EXPECT_EQ(DemoChooser::PolicyFromName(""), std::nullopt);
}

}  // namespace
}  // namespace octile
