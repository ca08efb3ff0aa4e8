#include "game/rules/DemoChooser.h"

#include <cstddef>
#include <utility>

namespace octile {

namespace {
constexpr std::array<std::pair<DemoChooser::Policy, std::string_view>, 2> kNames{{
    {DemoChooser::Policy::FirstFit, "first-fit"},
    {DemoChooser::Policy::Greedy, "greedy"},
}};

bool Shown(const DemoChooser::Slot& slot) { return slot.look == DemoChooser::Slot::Look::Shown; }
}  // namespace

std::optional<DemoChooser::Policy> DemoChooser::PolicyFromName(std::string_view name) {
  for (const auto& [policy, word] : kNames)
    if (word == name) return policy;
  return std::nullopt;
}

const char* DemoChooser::Name(Policy policy) {
  for (const auto& [p, word] : kNames)
    if (p == policy) return word.data();
  return "";
}

std::optional<DemoChooser::Move> DemoChooser::Choose(Policy policy, const Board& board, const Rack& rack) {
  return policy == Policy::Greedy ? Greedy(board, rack) : FirstFit(board, rack);
}

std::optional<DemoChooser::Move> DemoChooser::FirstFit(const Board& board, const Rack& rack) {
  int chosen = 2;
  for (int k = 0; k < 2; ++k) {
    const Slot& slot = rack[static_cast<std::size_t>(k)];
    if (Shown(slot) && board.FitsAnywhere(slot.piece)) {
      chosen = k;
      break;
    }
  }
  const Slot& slot = rack[static_cast<std::size_t>(chosen)];
  // An empty slot has no cells to pick up.
  if (slot.look == Slot::Look::Empty || slot.piece.empty()) return std::nullopt;
  return Move{chosen, board.FirstFit(slot.piece).value_or(Cell{})};
}

std::optional<DemoChooser::Move> DemoChooser::Greedy(const Board& board, const Rack& rack) {
  std::optional<Move> best;
  int bestLines = -1;
  for (int k = 0; k < static_cast<int>(rack.size()); ++k) {
    const Slot& slot = rack[static_cast<std::size_t>(k)];
    if (!Shown(slot) || slot.piece.empty()) continue;
    for (int r = 0; r < board.rows(); ++r)
      for (int c = 0; c < board.cols(); ++c) {
        if (!board.Fits(slot.piece, r, c)) continue;
        const int lines = board.LinesCompletedBy(slot.piece, r, c).count();
        if (lines > bestLines) {
          bestLines = lines;
          best = Move{k, {r, c}};
        }
      }
  }
  return best;
}

}  // namespace octile
