// Where a line clear goes: the bursts of the blocks that went, the praise popup and the points.
#pragma once

#include "game/board/Grid.h"

namespace octile {

// Bursts at every cleared block in the piece's colour; for a clear, the line bonus popup at the
// centre of the placed cells on the cleared lines; to the HUD, the bonus plus one point a
// placed cell.
void RouteCleared(const Grid::Cleared& cleared);

}  // namespace octile
