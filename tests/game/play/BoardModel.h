// The bot's own picture of the board, read from the state snapshot: where a rack piece fits,
// which lines a placement completes and what the board looks like afterwards.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Json.h"

namespace octile::play {

class BoardModel {
 public:
  // A piece as the snapshot gives it: (indexRow, indexCol) of each cell, the first the anchor.
  using Offsets = std::vector<std::pair<int, int>>;

  // What placing a piece with its anchor on (row, col) does.
  struct Outcome {
    int cells = 0;  // cells of the piece
    int lines = 0;  // rows and columns completed and cleared
  };

  BoardModel(int rows, int cols);
  // From the snapshot's "board".
  static BoardModel FromSnapshot(const nlohmann::json& board);
  static Offsets OffsetsOf(const nlohmann::json& slot);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool Occupied(int r, int c) const { return cells_[Index(r, c)]; }
  void Set(int r, int c, bool occupied) { cells_[Index(r, c)] = occupied; }
  int Count() const;

  // Every cell of the piece lands on an empty board cell.
  bool Fits(const Offsets& piece, int row, int col) const;
  // Puts the piece down (it must fit) and clears what it completes, columns and rows alike.
  Outcome Place(const Offsets& piece, int row, int col);

  bool operator==(const BoardModel&) const = default;

 private:
  int Index(int r, int c) const { return r * cols_ + c; }

  int rows_;
  int cols_;
  std::vector<bool> cells_;
};

}  // namespace octile::play
