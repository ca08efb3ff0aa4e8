// The saved game as text: the board's cells, the score and the rack, read and written on their
// own (no scene), so that what a stored string can hold is checked before anything is built.
//
// Format: the cells row by row from the bottom, each a colour token (0 empty, else colour + 1)
// ended by "-"; then "+" and the score; then "+" and each rack slot, empty or "<kind>-<turns>".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/settings/GameDefine.h"

namespace octile {

struct SavedSlot {
  std::string kind;  // a piece kind's name, as stored
  int rotateTime = 0;
  bool operator==(const SavedSlot&) const = default;
};

struct SavedGame {
  int rows = GameDefine::boardSide;
  int cols = GameDefine::boardSide;
  std::vector<int> cells;  // row-major from the bottom row, 0 empty, else colour + 1
  int score = 0;
  std::array<std::optional<SavedSlot>, GameDefine::rackSlots> slots;
  bool operator==(const SavedGame&) const = default;

  std::string Write() const;
  // A game as a later Read takes it, or null with `error` saying what is wrong: a token that is
  // no number, too few cells or fields, a colour out of range, a full row or column (the next
  // placement would clear it for points never earned), a negative score, a slot without its
  // turns, an empty rack. What follows the parts read is ignored.
  static std::optional<SavedGame> Read(std::string_view text, int rows, int cols, std::string& error);
};

}  // namespace octile
