/*
 * Collects cells in frame order, so the first filled one becomes the anchor, and turns or compares
 * them without changing that order.
 */
#include "game/rules/Piece.h"

#include <algorithm>
#include <cassert>

namespace octile {

Piece Piece::OfFrame(const std::vector<bool>& frame, int width) {
  Piece piece;
  for (std::size_t j = 0; j < frame.size(); ++j)
    if (frame[j]) piece.Add({static_cast<int>(j) / width, static_cast<int>(j) % width});
  return piece;
}

void Piece::Add(Cell cell) {
  assert(count_ < kMaxCells && "a piece larger than the shape frame");
  cells_[count_++] = cell;
}

Piece Piece::Turned(int quarterTurns) const {
  Piece turned = *this;
  for (int turn = 0; turn < quarterTurns; ++turn)
    for (std::size_t k = 0; k < count_; ++k) {
      const Cell c = turned.cells_[k];
      // The copy c keeps both old coordinates while the cell is overwritten: (1, 2) becomes (-2,
      // 1), so a turned piece can have negative rows.
      turned.cells_[k] = {-c.col, c.row};
    }
  return turned;
}

bool Piece::operator==(const Piece& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

}  // namespace octile
