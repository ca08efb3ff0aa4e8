#include "game/rules/Board.h"

#include <bit>
#include <cassert>

namespace octile {

int Board::Lines::count() const { return std::popcount(rows) + std::popcount(cols); }

Board::Board(int rows, int cols) : rows_(rows), cols_(cols) {
  assert(rows >= 0 && cols >= 0 && rows <= kMaxSide && cols <= kMaxSide && "a board side out of range");
}

void Board::Set(int r, int c, bool occupied) {
  assert(Inside(r, c) && "a cell off the board");
  const std::uint64_t bit = std::uint64_t{1} << Bit(r, c);
  bits_ = occupied ? bits_ | bit : bits_ & ~bit;
}

int Board::Count() const { return std::popcount(bits_); }

bool Board::Fits(const Piece& piece, int row, int col) const {
  const Cell anchor = piece.anchor();
  for (const Cell& cell : piece) {
    const int r = row + cell.row - anchor.row;
    const int c = col + cell.col - anchor.col;
    if (!Inside(r, c) || Occupied(r, c)) return false;
  }
  return true;
}

bool Board::FitsMoreThanOnce(const Piece& piece) const {
  int count = 0;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c)
      if (Fits(piece, r, c) && ++count >= 2) return true;
  return false;
}

std::optional<Cell> Board::FirstFit(const Piece& piece) const {
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < cols_; ++c)
      if (Fits(piece, r, c)) return Cell{r, c};
  return std::nullopt;
}

std::uint64_t Board::RowMask(int r) const { return ((std::uint64_t{1} << cols_) - 1) << Bit(r, 0); }

std::uint64_t Board::ColMask(int c) const {
  std::uint64_t mask = 0;
  for (int r = 0; r < rows_; ++r) mask |= std::uint64_t{1} << Bit(r, c);
  return mask;
}

std::uint64_t Board::MaskOf(const Piece& piece, int row, int col) const {
  const Cell anchor = piece.anchor();
  std::uint64_t mask = 0;
  for (const Cell& cell : piece) {
    const int r = row + cell.row - anchor.row;
    const int c = col + cell.col - anchor.col;
    if (Inside(r, c)) mask |= std::uint64_t{1} << Bit(r, c);
  }
  return mask;
}

Board::Lines Board::FullLinesOf(std::uint64_t bits) const {
  Lines lines;
  // An empty side has no line to fill.
  if (rows_ == 0 || cols_ == 0) return lines;
  for (int r = 0; r < rows_; ++r)
    if ((bits & RowMask(r)) == RowMask(r)) lines.rows |= static_cast<std::uint8_t>(1U << r);
  for (int c = 0; c < cols_; ++c)
    if ((bits & ColMask(c)) == ColMask(c)) lines.cols |= static_cast<std::uint8_t>(1U << c);
  return lines;
}

Board::Lines Board::FullLines() const { return FullLinesOf(bits_); }

Board::Lines Board::LinesCompletedBy(const Piece& piece, int row, int col) const {
  return FullLinesOf(bits_ | MaskOf(piece, row, col));
}

void Board::Clear(Lines lines) {
  for (int r = 0; r < rows_; ++r)
    if (lines.HasRow(r)) bits_ &= ~RowMask(r);
  for (int c = 0; c < cols_; ++c)
    if (lines.HasCol(c)) bits_ &= ~ColMask(c);
}

Board::Placement Board::Place(const Piece& piece, int row, int col) {
  assert(Fits(piece, row, col) && "a placement where the piece does not fit");
  bits_ |= MaskOf(piece, row, col);
  Placement placement;
  placement.cleared = FullLines();
  placement.cells = static_cast<int>(piece.size());
  placement.points = Points(placement.cleared.count(), placement.cells);
  Clear(placement.cleared);
  return placement;
}

}  // namespace octile
