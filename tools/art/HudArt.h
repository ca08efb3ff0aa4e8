// The in-game HUD: the bar across the top of the screen and the gold icons beside the best
// score (the cup is also the game-over screen's).
#pragma once

#include <array>

#include "common/Image.h"

namespace tools {

// 9-slice; drawn at its own height (200 px) and stretched across the screen.
inline constexpr std::array<int, 4> kTopBarBorder = {72, 64, 72, 80};
Image DrawTopBar();

inline constexpr int kCupSize = 96;
inline constexpr int kCrownSize = 64;
Image DrawCup();
Image DrawCrown();

}  // namespace tools
