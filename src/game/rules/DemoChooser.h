// How the demo picks its move: the rack slot to play and the board cell for the piece's first
// cell. First fit is the demo's own rule; greedy (most lines cleared) is there to compare with.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/rules/Board.h"
#include "game/rules/Cell.h"
#include "game/rules/Piece.h"
#include "game/settings/GameDefine.h"

namespace octile {

class DemoChooser {
 public:
  enum class Policy { FirstFit, Greedy };

  // A rack slot as the demo sees it.
  struct Slot {
    enum class Look { Empty, Shown, Dimmed };  // dimmed: the rack greys a piece that fits nowhere
    Look look = Look::Empty;
    Piece piece;
  };
  using Rack = std::array<Slot, GameDefine::rackSlots>;

  struct Move {
    int slot = 0;
    Cell target;  // where the piece's first cell goes
  };

  // "first-fit" or "greedy"; nothing for any other word.
  static std::optional<Policy> PolicyFromName(std::string_view name);
  static const char* Name(Policy policy);

  // First fit: slot 0 if it shows a piece that fits somewhere, else slot 1 under the same test,
  // else slot 2 untested; the target is the slot's first fit (bottom row first, left to right),
  // (0, 0) when there is none. Greedy: among every shown slot and every cell where its piece
  // fits, the one that completes most lines, the first found on a tie.
  // Nothing when the chosen slot is empty (between deals, or once the game is over).
  static std::optional<Move> Choose(Policy policy, const Board& board, const Rack& rack);

 private:
  static std::optional<Move> FirstFit(const Board& board, const Rack& rack);
  static std::optional<Move> Greedy(const Board& board, const Rack& rack);
};

}  // namespace octile
