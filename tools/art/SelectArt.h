// The level-select panel's entries (tile, padlock, stars) and the animated decorations of the
// screens: the new-best rays, the try-again halo and the loading spinner.
#pragma once

#include "common/Image.h"

namespace tools {

inline constexpr int kLevelEntrySize = 176;
inline constexpr int kLevelLockSize = 80;
inline constexpr int kLevelStarSize = 48;
Image DrawLevelEntry();
Image DrawLevelLock();
// The earned star, and the empty slot it sits in.
Image DrawLevelStar();
Image DrawStarSlot();

inline constexpr int kRaysSize = 256;
inline constexpr int kHaloSize = 256;
inline constexpr int kSpinnerSize = 128;
// Soft white sunburst, turned and blinked behind the new-best marker.
Image DrawRays();
// A thin soft ring that spreads and fades around the try-again button.
Image DrawHalo();
// An arc with a fading tail, turned on the loading screen.
Image DrawSpinner();

}  // namespace tools
