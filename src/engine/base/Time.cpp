/*
 * Advances three clocks per frame: scaled and unscaled from a clamped step, real from its own.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float unscaledDt, double realDt) {
  unscaledDeltaTime_ = std::clamp(unscaledDt, 0.0f, kMaxDeltaTime);
  // Scaled after the clamp, so a scale of 2 can give 2/3 second.
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;
  realtime_ += std::max(0.0, realDt);
  ++frameCount_;
}

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  time_ = unscaledTime_ = realtime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
  targetFrameRate_ = 60;
}

}  // namespace engine
