// The board and its rules as a value: which cells are taken, where a piece fits, which rows and
// columns a placement completes, clearing them and what that scores. A bitboard: copying one is
// a few words, and no question or move touches the heap.
#pragma once

#include <cstdint>
#include <optional>

#include "game/rules/Cell.h"
#include "game/rules/Piece.h"
#include "game/settings/GameDefine.h"

namespace octile {

class Board {
 public:
  // Rows and columns as bit masks (bit r for row r, bit c for column c).
  struct Lines {
    std::uint8_t rows = 0;
    std::uint8_t cols = 0;
    int count() const;
    bool HasRow(int r) const { return (rows >> r) & 1U; }
    bool HasCol(int c) const { return (cols >> c) & 1U; }
    bool operator==(const Lines&) const = default;
  };
  // What putting a piece down did.
  struct Placement {
    Lines cleared;
    int cells = 0;   // of the piece
    int points = 0;  // the placement's score: a point a cell and the lines' bonus
  };

  static constexpr int kMaxSide = GameDefine::boardSide;

  // An empty board; each side at most kMaxSide.
  explicit Board(int rows = GameDefine::boardSide, int cols = GameDefine::boardSide);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }
  bool Occupied(int r, int c) const { return (bits_ >> Bit(r, c)) & 1U; }
  void Set(int r, int c, bool occupied);
  int Count() const;

  // Every cell of the piece, its anchor on (row, col), lands on an empty board cell.
  bool Fits(const Piece& piece, int row, int col) const;
  bool FitsAnywhere(const Piece& piece) const { return FirstFit(piece).has_value(); }
  // It fits on two anchor cells or more.
  bool FitsMoreThanOnce(const Piece& piece) const;
  // The first anchor cell where it fits, bottom row first and left to right.
  std::optional<Cell> FirstFit(const Piece& piece) const;

  // The rows and columns that are full.
  Lines FullLines() const;
  // Those that would be full with the piece's cells, its anchor on (row, col), taken too (cells
  // off the board count for nothing): what the drag previews and the greedy demo weighs.
  Lines LinesCompletedBy(const Piece& piece, int row, int col) const;
  // Empties the lines.
  void Clear(Lines lines);
  // Puts the piece down (it must fit) and clears every line it completes, columns and rows at
  // once.
  Placement Place(const Piece& piece, int row, int col);

  // A placement's score: a point a cell and the bonus for clearing `lines` at once.
  static int Points(int lines, int cells) { return GameDefine::GetScore(lines) + cells; }

  bool operator==(const Board&) const = default;

 private:
  static int Bit(int r, int c) { return r * kMaxSide + c; }
  std::uint64_t RowMask(int r) const;
  std::uint64_t ColMask(int c) const;
  // The piece's cells on the board with its anchor on (row, col); those off it are dropped.
  std::uint64_t MaskOf(const Piece& piece, int row, int col) const;
  Lines FullLinesOf(std::uint64_t bits) const;

  std::uint64_t bits_ = 0;
  int rows_;
  int cols_;
};

}  // namespace octile
