/*
 * Compares draw-list signatures from frame to frame; what Decide finds then steers NextFrame when
 * fps is 0.
 */
#include "engine/app/FrameSkipper.h"

namespace engine {

bool FrameSkipper::Decide(std::uint64_t signature) {
  lastDrawn_ = forced_ || !last_ || signature != *last_;
  // One Invalidate forces one frame; several before it count once.
  forced_ = false;
  last_ = signature;
  if (lastDrawn_) ++drawnFrames_;
  return lastDrawn_;
}

FrameSkipper::Clock::time_point FrameSkipper::NextFrame(Clock::time_point frameStart, int fps) const {
  if (fps > 0)
    return frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  return lastDrawn_ ? frameStart : frameStart + kIdleCap;
}

}  // namespace engine
