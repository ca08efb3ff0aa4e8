// The fader's cover and the loading screen: progress bar and logo.
#pragma once

#include <string>

#include "common/Image.h"

namespace tools {

// A plain white square the fader tints and stretches over the screen.
Image DrawCover();

// 9-slice: the bar's track (56 px tall) and its fill (44 px tall, inset 6 px in the track).
inline constexpr int kBarBackBorder = 28;
inline constexpr int kBarFillBorder = 22;
Image DrawBarBack();
Image DrawBarFill();

// "OCTILE", a letter on each of the six block colours; fonts come from `fontDir`.
Image DrawLogo(const std::string& fontDir);

}  // namespace tools
