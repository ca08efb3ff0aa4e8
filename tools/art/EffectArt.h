// In-play effect art: the praise pictures, the score popup's glow, the coloured shards of a
// line burst and the tutorial's pointing hand.
#pragma once

#include <string>

#include "common/Image.h"
#include "common/Rgba.h"

namespace tools {

enum class Praise { Good, Excellent, Perfect };

// "GOOD!", "EXCELLENT!" or "PERFECT!" in the game's lettering; fonts come from `fontDir`.
Image DrawPraise(Praise praise, const std::string& fontDir);

Image DrawPopupGlow();

// A small bevelled gem-like shard in `colour` with a faint halo of it.
inline constexpr int kShardSize = 48;
Image DrawShard(const Rgba& colour);

// A white pointing hand, the fingertip at FingerTip() (fractions, (0, 0) bottom-left).
Image DrawFinger();
struct FingerTipPivot {
  double x;
  double y;
};
FingerTipPivot FingerTip();

}  // namespace tools
