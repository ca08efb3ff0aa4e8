// The deal on the value model: the order of its draws, the redraw bound and its last deal.
#include "game/rules/Dealer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/rules/PattemTableObj.h"

namespace octile {
namespace {

// Always the lowest value, and every range asked for in order.
class LowestDice final : public Dice {
 public:
  int Range(int minInclusive, int maxExclusive) override {
    asked.emplace_back(minInclusive, maxExclusive);
    return minInclusive;
  }
  std::vector<std::pair<int, int>> asked;
};

PattemInfor Shape(Types type, std::vector<int> cells) {
  PattemInfor row{type, std::vector<bool>(10, false)};
  for (int j : cells) row.grid[static_cast<std::size_t>(j)] = true;
  return row;
}

PieceTable Table(std::vector<PattemInfor> rows, std::vector<int> weights) {
  PattemTableObj table;
  table.listPattemsInfor = std::move(rows);
  table.levelData = {{Level::Level_1, 1000, std::move(weights)}};
  return PieceTable(table);
}

const PattemInfor kDot = Shape(Types::O0, {0});
const PattemInfor kSquare = Shape(Types::O1, {0, 1, 5, 6});
const PattemInfor kBig = Shape(Types::O2, {0, 1, 2, 5, 6, 7});
const PattemInfor kBar = Shape(Types::I1, {0, 1, 2});

// Every cell taken but the ones on even rows and columns: only a single cell fits.
Board Holes() {
  Board board;
  for (int r = 0; r < board.rows(); ++r)
    for (int c = 0; c < board.cols(); ++c) board.Set(r, c, r % 2 || c % 2);
  return board;
}

TEST(Dealer, AnOrdinaryDealDrawsKindsThenColoursThenTurns) {
  const PieceTable table = Table({kBar, kSquare}, {3, 4});
  LowestDice dice;
  const Dealer::Deal deal = Dealer(table).Draw(Board(), 0, dice);
  const std::vector<std::pair<int, int>> expected{{0, 7}, {0, 7}, {0, 7}, {0, 6}, {0, 6},
                                                  {0, 6}, {0, 4}, {0, 4}, {0, 4}};
  EXPECT_EQ(dice.asked, expected);
  EXPECT_FALSE(deal.boundHit);
  for (const Dealer::Dealt& d : deal.slots) {
    EXPECT_EQ(d.kind, Types::I1);
    EXPECT_EQ(d.piece, table.ShapeOf(Types::I1));
  }
}

TEST(Dealer, ADealThatFitsNowhereIsDrawnAgainUntilTheBoundThenOnlyWhatFits) {
  // The square is always drawn and never fits; past the bound the dot, weighed by none, is
  // drawn evenly among those that fit.
  const PieceTable table = Table({kSquare, kDot}, {1, 0});
  LowestDice dice;
  const Dealer::Deal deal = Dealer(table).Draw(Holes(), 0, dice);
  EXPECT_TRUE(deal.boundHit);
  for (const Dealer::Dealt& d : deal.slots) EXPECT_EQ(d.kind, Types::O0);
  // 20 ordinary deals of nine draws; then three turns, for each slot a colour for each kind
  // tried and the pick, and the three colours.
  EXPECT_EQ(dice.asked.size(), 20u * 9 + 3 + 3 * (2 + 1) + 3);
}

TEST(Dealer, TheLastDealNeverGivesAThirdBigSquare) {
  const PieceTable table = Table({kBig, kDot}, {1, 1});
  LowestDice dice;
  const Dealer::Deal deal = Dealer(table).Draw(Board(), 0, dice);
  EXPECT_TRUE(deal.boundHit);
  EXPECT_EQ(deal.slots[0].kind, Types::O2);
  EXPECT_EQ(deal.slots[1].kind, Types::O2);
  EXPECT_EQ(deal.slots[2].kind, Types::O0);
}

TEST(Dealer, PiecesAreDealtTurnedButTheSquaresAsTheyStand) {
  // Dice that always give the highest value: three quarter turns.
  class HighestDice final : public Dice {
   public:
    int Range(int minInclusive, int maxExclusive) override {
      return maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }
  } dice;
  const PieceTable bars = Table({kBar}, {1});
  const Dealer::Deal barDeal = Dealer(bars).Draw(Board(), 0, dice);
  EXPECT_EQ(barDeal.slots[0].turns, 3);
  EXPECT_EQ(barDeal.slots[0].piece, bars.ShapeOf(Types::I1).Turned(3));
  const PieceTable squares = Table({kSquare}, {1});
  EXPECT_EQ(Dealer(squares).Draw(Board(), 0, dice).slots[0].piece, squares.ShapeOf(Types::O1));
}

}  // namespace
}  // namespace octile
