/*
 * Picks the demo's next move by reading the rack slots and asking the grid where their pieces fit,
 * without changing either. One search settles on a slot first and lets the grid name the cell; the
 * other tries the showing pieces on the board's cells and compares the lines they would complete.
 * Both can return nothing, so the caller has to check before it picks a piece up.
 */
#include "game/pieces/DemoChooser.h"

#include "game/board/Grid.h"
#include "game/pieces/NextViewer.h"

namespace octile {

namespace {
constexpr std::array<std::pair<DemoChooser::Policy, std::string_view>, 2> kNames{{
    {DemoChooser::Policy::FirstFit, "first-fit"},
    {DemoChooser::Policy::Greedy, "greedy"},
}};

bool Shows(const NextViewer& slot) { return slot.state == NextViewer::State::Show; }
}  // namespace

std::optional<DemoChooser::Policy> DemoChooser::PolicyFromName(std::string_view name) {
  for (const auto& [policy, word] : kNames)
    if (word == name) return policy;
  return std::nullopt;
}

const char* DemoChooser::Name(Policy policy) {
  // The words are string literals, so data() ends in a null and can serve as a C string.
  for (const auto& [p, word] : kNames)
    if (p == policy) return word.data();
  return "";
}

std::optional<DemoChooser::Move> DemoChooser::Choose(Policy policy, const Grid& grid,
                                                     const std::array<NextViewer*, 3>& slots) {
  return policy == Policy::Greedy ? Greedy(grid, slots) : FirstFit(grid, slots);
}

std::optional<DemoChooser::Move> DemoChooser::FirstFit(const Grid& grid, const std::array<NextViewer*, 3>& slots) {
  // The fallback when neither slot 0 nor slot 1 passes; a dimmed piece here (state Hide) still
  // becomes the move.
  int chosen = 2;
  for (int k = 0; k < 2; ++k) {
    const NextViewer& slot = *slots[static_cast<std::size_t>(k)];
    if (Shows(slot) && !grid.InvalidPlacePattem(slot.listBlock)) {
      chosen = k;
      break;
    }
  }
  const NextViewer& slot = *slots[static_cast<std::size_t>(chosen)];
  // An empty slot has no cells to pick up.
  if (slot.state == NextViewer::State::Null || slot.listBlock.empty()) return std::nullopt;
  return Move{chosen, grid.GetPlacePattem(slot.listBlock)};
}

std::optional<DemoChooser::Move> DemoChooser::Greedy(const Grid& grid, const std::array<NextViewer*, 3>& slots) {
  std::optional<Move> best;
  // Below zero, so that the first fitting cell is taken even if it completes no line. Line counts
  // of 0, 1 and 1 keep the second cell, as a tie does not replace it.
  int bestLines = -1;
  for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
    const NextViewer& slot = *slots[static_cast<std::size_t>(k)];
    if (!Shows(slot) || slot.listBlock.empty()) continue;
    for (int r = 0; r < grid.numberRow; ++r)
      for (int c = 0; c < grid.numberCol; ++c) {
        if (grid.InvalidPoint(slot.listBlock, r, c)) continue;
        const int lines = LinesCompleted(grid, slot, {r, c});
        if (lines > bestLines) {
          bestLines = lines;
          best = Move{k, {r, c}};
        }
      }
  }
  return best;
}

int DemoChooser::LinesCompleted(const Grid& grid, const NextViewer& slot, Vec2 at) {
  int lines = 0;
  for (int r = 0; r < grid.numberRow; ++r) lines += grid.isRowFullTest(r, slot.listBlock, at.R, at.C);
  for (int c = 0; c < grid.numberCol; ++c) lines += grid.isColFullTest(c, slot.listBlock, at.R, at.C);
  return lines;
}

}  // namespace octile
