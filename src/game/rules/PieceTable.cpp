/*
 * Stores the table's shapes by kind and draws kinds by weight: the value selects a band, the dice
 * a number up to the sum of its weights, and the running total an index into the kinds in table
 * order.
 */
#include "game/rules/PieceTable.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace octile {

PieceTable::PieceTable(const PattemTableObj& table) : bands_(table.levelData) {
  for (const PattemInfor& row : table.listPattemsInfor) {
    kinds_.push_back(row.type);
    shapes_[Index(row.type)] = Piece::OfFrame(row.grid, kPattemFrameWidth);
  }
}

const Piece& PieceTable::ShapeOf(Types kind) const {
  static const Piece kOneCell = [] {
    Piece one;
    one.Add({0, 0});
    return one;
  }();
  const std::optional<Piece>& shape = shapes_[Index(kind)];
  return shape ? *shape : kOneCell;
}

std::size_t PieceTable::LargestPiece() const {
  // Starts at 1 because ShapeOf answers with a single cell for a kind that has no row.
  std::size_t largest = 1;
  for (const std::optional<Piece>& shape : shapes_)
    if (shape) largest = std::max(largest, shape->size());
  return largest;
}

const LevelData& PieceTable::BandFor(int value) const {
  assert(!bands_.empty() && "the piece table has no score band");
  for (const LevelData& band : bands_)
    if (value < band.Score) return band;
  return bands_.front();
}

Types PieceTable::DrawKind(int value, Dice& dice) const {
  const std::vector<int>& weights = BandFor(value).weight;
  const int index = RandomWeight(weights, dice.Range(0, std::accumulate(weights.begin(), weights.end(), 0)));
  // Weights and kinds are matched by position, so a band must list its weights in the order of the
  // table's rows and have no more of them than there are kinds.
  return kinds_[static_cast<std::size_t>(index)];
}

// With weights 2, 0, 3 a draw of 2 gives index 0 and a draw of 3 gives index 2: the zero weight
// leaves the total at 2.
int PieceTable::RandomWeight(const std::vector<int>& weights, int r) {
  int total = 0;
  for (std::size_t j = 0; j < weights.size(); ++j) {
    total += weights[j];
    if (total >= r) return static_cast<int>(j);
  }
  return 0;
}

}  // namespace octile
