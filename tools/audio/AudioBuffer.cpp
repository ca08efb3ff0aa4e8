// Mixing, gain and edge handling for generated sounds.
#include "audio/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {

// Sounds are summed into two channel vectors of equal length, and every method keeps them equal.
// AddPanned and Mix both go through Add, which alone decides whether a frame past the end is
// wrapped or dropped. Scaling, fading and trimming then rework the finished sum in place. Trim
// before fading, since a later trim would cut off the faded end.
AudioBuffer::AudioBuffer(double seconds, bool looping)
    : left_(static_cast<size_t>(std::llround(seconds * kSampleRate))), right_(left_.size()), looping_(looping) {}

void AudioBuffer::Add(size_t frame, float left, float right) {
  if (frame >= Frames()) {
    // The empty check also protects the modulo below from dividing by zero.
    if (!looping_ || Frames() == 0) return;
    frame %= Frames();
  }
  left_[frame] += left;
  right_[frame] += right;
}

void AudioBuffer::AddPanned(size_t frame, float value, float pan) {
  // Pan -1, 0 and 1 become 0, 45 and 90 degrees. A hard-left sound therefore gets 1.41 times its
  // value on the left and nothing on the right.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4;
  // Both sides at cos(pi/4) for the centre, so a centred sound keeps its level.
  Add(frame, value * std::cos(angle) * std::numbers::sqrt2_v<float>,
      value * std::sin(angle) * std::numbers::sqrt2_v<float>);
}

void AudioBuffer::Mix(const AudioBuffer& other, double seconds, float gain) {
  const auto start = static_cast<size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
  for (size_t i = 0; i < other.Frames(); ++i) {
    Add(start + i, other.left_[i] * gain, other.right_[i] * gain);
  }
}

void AudioBuffer::Scale(float gain) {
  for (size_t i = 0; i < Frames(); ++i) {
    left_[i] *= gain;
    right_[i] *= gain;
  }
}

float AudioBuffer::Peak() const {
  float peak = 0.0f;
  for (size_t i = 0; i < Frames(); ++i) {
    peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
  }
  return peak;
}

void AudioBuffer::NormalizePeak(float dbfs) {
  const float peak = Peak();
  // A silent buffer has no peak to divide by and is left as it is. A target of -6 dBFS means a
  // peak of about 0.5.
  if (peak > 0.0f) Scale(std::pow(10.0f, dbfs / 20.0f) / peak);
}

void AudioBuffer::FadeEdges(double inSeconds, double outSeconds) {
  const auto fadeIn = std::min(Frames(), static_cast<size_t>(inSeconds * kSampleRate));
  const auto fadeOut = std::min(Frames(), static_cast<size_t>(outSeconds * kSampleRate));
  for (size_t i = 0; i < fadeIn; ++i) {
    const float g = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / fadeIn);
    left_[i] *= g;
    right_[i] *= g;
  }
  for (size_t i = 0; i < fadeOut; ++i) {
    // Counts back from the end, so the very last frame gets gain 0.
    const size_t frame = Frames() - 1 - i;
    const float g = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / fadeOut);
    left_[frame] *= g;
    right_[frame] *= g;
  }
}

void AudioBuffer::TrimTail(float dbfs, double keepSeconds) {
  // The threshold is relative to the buffer's own peak: with a peak of 0.5, -60 dB means 0.0005.
  const float threshold = Peak() * std::pow(10.0f, dbfs / 20.0f);
  size_t last = 0;
  for (size_t i = 0; i < Frames(); ++i) {
    if (std::abs(left_[i]) > threshold || std::abs(right_[i]) > threshold) last = i;
  }
  const size_t keep = std::min(Frames(), last + static_cast<size_t>(keepSeconds * kSampleRate));
  left_.resize(keep);
  right_.resize(keep);
}

}  // namespace tools
