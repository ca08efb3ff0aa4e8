// A stereo float sound being built at 44.1 kHz. A looping buffer wraps whatever is mixed
// past its end back to its start, so tails of a loop ring into its beginning seamlessly.
#pragma once

#include <cstddef>
#include <vector>

namespace tools {

inline constexpr int kSampleRate = 44100;

class AudioBuffer {
 public:
  AudioBuffer(double seconds, bool looping = false);

  size_t Frames() const { return left_.size(); }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  bool Looping() const { return looping_; }
  float Left(size_t frame) const { return left_[frame]; }
  float Right(size_t frame) const { return right_[frame]; }

  // Adds a stereo sample at `frame` (dropped past the end, or wrapped when looping).
  void Add(size_t frame, float left, float right);
  // Adds a mono sample placed by `pan` in [-1, 1] with an equal-power law.
  void AddPanned(size_t frame, float value, float pan);
  // Adds `other` starting at `seconds`, scaled by `gain`.
  void Mix(const AudioBuffer& other, double seconds, float gain = 1.0f);
  void Scale(float gain);

  float Peak() const;
  // Scales so the loudest sample sits at `dbfs` (e.g. -3).
  void NormalizePeak(float dbfs);
  // Raised-cosine fades at both ends, so a one-shot starts and stops without a click.
  void FadeEdges(double inSeconds, double outSeconds);
  // Drops the trailing part quieter than `dbfs`, keeping `keepSeconds` of it for the fade.
  void TrimTail(float dbfs, double keepSeconds);

  // Runs an effect (anything with Process(inL, inR, outL, outR)) over the buffer and adds
  // its output. A looping buffer is fed twice and the second pass kept, so the effect's
  // tail from the end is already ringing at the start.
  template <class Effect>
  void AddEffect(Effect& effect) {
    float outL = 0.0f;
    float outR = 0.0f;
    if (looping_) {
      for (size_t i = 0; i < Frames(); ++i) effect.Process(left_[i], right_[i], outL, outR);
    }
    for (size_t i = 0; i < Frames(); ++i) {
      effect.Process(left_[i], right_[i], outL, outR);
      left_[i] += outL;
      right_[i] += outR;
    }
  }

 private:
  std::vector<float> left_;
  std::vector<float> right_;
  bool looping_;
};

}  // namespace tools
