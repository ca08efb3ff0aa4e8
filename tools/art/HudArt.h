// The in-game HUD: the bar across the top of the screen and the gold icons beside the best
// score (the cup is also the game-over screen's).
#pragma once

#include <array>

#include "common/Image.h"

namespace tools {

// The top bar, one per screen shape: 9-slice, drawn at its own height and stretched across
// the screen. Wider screens show more of the board's height, so their bars are lower.
struct TopBarShape {
  int height;
  std::array<int, 4> border;  // left, top, right, bottom
};
inline constexpr TopBarShape kTopBar16x9 = {200, {72, 64, 72, 80}};
inline constexpr TopBarShape kTopBar16x10 = {184, {68, 58, 68, 74}};
inline constexpr TopBarShape kTopBar3x4 = {156, {60, 50, 60, 62}};
Image DrawTopBar(const TopBarShape& shape);

inline constexpr int kCupSize = 96;
inline constexpr int kCrownSize = 64;
Image DrawCup();
Image DrawCrown();

}  // namespace tools
