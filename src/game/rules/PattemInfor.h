// One row of the shape table: a kind and its cells in a frame five cells wide.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/rules/Types.h"

namespace octile {

struct PattemInfor {
  Types type = Types::O0;
  // Element j is the cell at row j / 5 (row 0 lowest) and column j % 5 (column 0 leftmost).
  std::vector<bool> grid;
};

inline constexpr int kPattemFrameWidth = 5;

// {"type": "T0", "grid": ["###..", ".#..."]}: rows of five '#' (cell) or '.' (empty), the top
// row first as it looks on screen. Throws std::invalid_argument on an unknown kind or a bad row.
void from_json(const nlohmann::json& j, PattemInfor& row);

}  // namespace octile
