// A board cell as (row, column), row 0 at the bottom.
#pragma once

namespace octile {

struct Cell {
  int row = 0;
  int col = 0;
  bool operator==(const Cell&) const = default;
};

}  // namespace octile
