// The game-over screen: the centre panel, the boxes for the score and the best score, the
// "NEW BEST!" ribbon and the "GAME OVER" title;
// the pause panel's "PAUSED" title in the same lettering.
#pragma once

#include <string>

#include "common/Image.h"

namespace tools {

// 9-slice pictures; the panel's outer 32 px and the boxes' outer 10 px are shadow and glow.
inline constexpr int kPanelBorder = 112;
inline constexpr int kPanelMargin = 32;
inline constexpr int kBoxBorder = 56;
inline constexpr int kBoxMargin = 10;

Image DrawCentrePanel();
Image DrawScoreBox();
Image DrawBestBox();

// Lettered pictures; fonts come from `fontDir`.
Image DrawNewBest(const std::string& fontDir);
Image DrawGameOverTitle(const std::string& fontDir);
Image DrawPausedTitle(const std::string& fontDir);

}  // namespace tools
