// The feedback path runs through a one-pole low-pass, as tape and analogue delays do.
#include "audio/Echo.h"

#include <cmath>

#include "audio/AudioBuffer.h"

namespace tools {
namespace {

constexpr float kTone = 0.35f;

}  // namespace

Echo::Echo(float delaySeconds, float feedback, float wet)
    : left_(static_cast<size_t>(std::lround(delaySeconds * kSampleRate))), right_(left_.size()), feedback_(feedback),
      wet_(wet) {}

void Echo::Process(float inL, float inR, float& outL, float& outR) {
  const float delayedL = left_[index_];
  const float delayedR = right_[index_];
  toneL_ += (delayedL - toneL_) * (1.0f - kTone);
  toneR_ += (delayedR - toneR_) * (1.0f - kTone);
  left_[index_] = 0.5f * (inL + inR) + toneR_ * feedback_;
  right_[index_] = toneL_ * feedback_;
  if (++index_ == left_.size()) index_ = 0;
  outL = delayedL * wet_;
  outR = delayedR * wet_;
}

}  // namespace tools
