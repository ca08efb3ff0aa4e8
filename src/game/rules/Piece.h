// A piece's shape as a value: its cells as (row, column) in its own frame, the first one the
// anchor that a placement puts on the target cell. Held in place, never on the heap.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/rules/Cell.h"

namespace octile {

class Piece {
 public:
  // Five by five: the shape table's frame.
  static constexpr std::size_t kMaxCells = 25;

  Piece() = default;
  // The cells of a table frame `width` cells wide (element j at row j / width, column j % width),
  // in frame order.
  static Piece OfFrame(const std::vector<bool>& frame, int width);

  // Adds a cell; the first one added is the anchor.
  void Add(Cell cell);
  // The same shape after `quarterTurns` turns, each taking (r, c) to (-c, r).
  Piece Turned(int quarterTurns) const;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Cell& anchor() const { return cells_[0]; }
  const Cell* begin() const { return cells_.data(); }
  const Cell* end() const { return cells_.data() + count_; }
  bool operator==(const Piece& other) const;

 private:
  std::array<Cell, kMaxCells> cells_{};
  std::size_t count_ = 0;
};

}  // namespace octile
