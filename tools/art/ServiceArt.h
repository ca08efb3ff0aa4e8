// The local stand-ins of outside services: the test ad's card and its banner strip. Both are
// 9-slice pictures ringed in warning stripes, so a test ad is never mistaken for the game.
#pragma once

#include "common/Image.h"

namespace tools {

inline constexpr int kAdCardBorder = 96;
inline constexpr int kAdBannerBorder = 40;

Image DrawAdCard();
Image DrawAdBanner();

}  // namespace tools
