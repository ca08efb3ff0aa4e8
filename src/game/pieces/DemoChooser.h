// How the demo picks its move: the rack slot to play and the board cell for the piece's first
// cell. First fit is the demo's own rule; greedy (most lines cleared) is there to compare with.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/board/Vec2.h"

namespace octile {

class Grid;
class NextViewer;

class DemoChooser {
 public:
  enum class Policy { FirstFit, Greedy };

  struct Move {
    int slot = 0;
    Vec2 target;  // where the piece's first cell goes
  };

  // "first-fit" or "greedy"; nothing for any other word.
  static std::optional<Policy> PolicyFromName(std::string_view name);
  static const char* Name(Policy policy);

  // First fit: slot 0 if it shows a piece that fits somewhere, else slot 1 under the same test,
  // else slot 2 untested; the target is the slot's first fit (bottom row first, left to right).
  // Greedy: among every showing slot and every cell where its piece fits, the one that
  // completes most lines, the first found on a tie.
  // Nothing when the chosen slot is empty (between deals, or once the game is over).
  static std::optional<Move> Choose(Policy policy, const Grid& grid, const std::array<NextViewer*, 3>& slots);

 private:
  static std::optional<Move> FirstFit(const Grid& grid, const std::array<NextViewer*, 3>& slots);
  static std::optional<Move> Greedy(const Grid& grid, const std::array<NextViewer*, 3>& slots);
  static int LinesCompleted(const Grid& grid, const NextViewer& slot, Vec2 at);
};

}  // namespace octile
