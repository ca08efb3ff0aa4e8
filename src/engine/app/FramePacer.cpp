#include "engine/app/FramePacer.h"

namespace engine {

bool FramePacer::Decide(std::uint64_t signature) {
  lastDrawn_ = forced_ || !last_ || signature != *last_;
  forced_ = false;
  last_ = signature;
  if (lastDrawn_) ++drawnFrames_;
  return lastDrawn_;
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point frameStart, int fps) const {
  if (fps > 0)
    return frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  return lastDrawn_ ? frameStart : frameStart + kIdleCap;
}

}  // namespace engine
