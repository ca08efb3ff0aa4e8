// The rules' board and rack pieces read from the state snapshot, for the bot to work out its
// moves on the game's own model.
#pragma once

#include "engine/base/Json.h"
#include "game/rules/Board.h"
#include "game/rules/Piece.h"

namespace octile::play {

class SnapshotRules {
 public:
  // From the snapshot's "board": a cell holding a colour (>= 0) is taken.
  static Board BoardOf(const nlohmann::json& board);
  // A rack slot's "offsets" (indexRow, indexCol), the first the anchor.
  static Piece PieceOf(const nlohmann::json& slot);
};

}  // namespace octile::play
