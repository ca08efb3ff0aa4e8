// The piece table as the rules read it: each kind's shape, and the score bands that weigh the
// kinds a deal draws.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "game/rules/Dice.h"
#include "game/rules/PattemTableObj.h"
#include "game/rules/Piece.h"
#include "game/rules/Types.h"

namespace octile {

class PieceTable {
 public:
  // The bands count in fives of the shown score.
  static constexpr int kScorePerValue = 5;

  PieceTable() = default;
  explicit PieceTable(const PattemTableObj& table);

  // The kinds in table order.
  const std::vector<Types>& kinds() const { return kinds_; }
  bool Has(Types kind) const { return shapes_[Index(kind)].has_value(); }
  // The kind's shape in its frame; one cell for a kind the table lacks.
  const Piece& ShapeOf(Types kind) const;
  // Cells of the largest kind (1 for an empty table).
  std::size_t LargestPiece() const;
  // O0, O1 and I3 look the same turned; they are dealt as they stand.
  static bool IsNeverTurned(Types kind) { return kind == Types::O0 || kind == Types::O1 || kind == Types::I3; }

  // The first band whose Score is above `value` (a game score / kScorePerValue); the first band
  // when none is.
  const LevelData& BandFor(int value) const;
  // One kind drawn with the weights of the band serving `value`.
  Types DrawKind(int value, Dice& dice) const;
  // The index a draw of r picks: the first whose running total reaches r; 0 for an empty list.
  static int RandomWeight(const std::vector<int>& weights, int r);

 private:
  static std::size_t Index(Types kind) { return static_cast<std::size_t>(kind); }

  std::vector<Types> kinds_;
  std::array<std::optional<Piece>, kTypesCount> shapes_{};
  std::vector<LevelData> bands_;
};

}  // namespace octile
