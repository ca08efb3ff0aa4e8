// Comb and all-pass lengths are the classic mutually prime ones for 44.1 kHz; the right
// side is a little longer for width.
#include "audio/Reverb.h"

namespace tools {
namespace {

// Both inputs are summed to mono and fed to parallel combs on each side, whose sum then passes
// through the all-passes one after another. The two sides differ only in their line lengths.
// Lines, indices and comb stores carry over between calls, so Process must see every sample once
// and in order, silence included if the tail is wanted.
constexpr size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr size_t kAllPassLengths[] = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;
// At a feedback of 0.98 a steady input builds up 50-fold in each comb, so the input has to enter
// very quietly.
constexpr float kInputGain = 0.015f;

}  // namespace

// Room 0 to 1 maps to a feedback of 0.7 to 0.98. It must stay below 1 or the combs would never die
// away.
Reverb::Reverb(float room, float damp, float wet) : feedback_(0.7f + 0.28f * room), damp_(0.4f * damp), wet_(wet) {
  for (size_t length : kCombLengths) {
    combsL_.push_back({std::vector<float>(length), 0, 0.0f});
    combsR_.push_back({std::vector<float>(length + kStereoSpread), 0, 0.0f});
  }
  for (size_t length : kAllPassLengths) {
    allPassL_.push_back({std::vector<float>(length), 0});
    allPassR_.push_back({std::vector<float>(length + kStereoSpread), 0});
  }
}

float Reverb::RunComb(Comb& comb, float input, float feedback, float damp) {
  const float output = comb.line[comb.index];
  // The low-pass sits inside the loop, so each pass round the line loses more treble.
  comb.store = output * (1.0f - damp) + comb.store * damp;
  comb.line[comb.index] = input + comb.store * feedback;
  if (++comb.index == comb.line.size()) comb.index = 0;
  return output;
}

float Reverb::RunAllPass(AllPass& allPass, float input) {
  // The slot is read before it is overwritten, which makes the delay the full length of the line.
  const float delayed = allPass.line[allPass.index];
  allPass.line[allPass.index] = input + delayed * 0.5f;
  if (++allPass.index == allPass.line.size()) allPass.index = 0;
  return delayed - input;
}

void Reverb::Process(float inL, float inR, float& outL, float& outR) {
  const float input = (inL + inR) * kInputGain;
  float l = 0.0f;
  float r = 0.0f;
  for (size_t i = 0; i < combsL_.size(); ++i) {
    l += RunComb(combsL_[i], input, feedback_, damp_);
    r += RunComb(combsR_[i], input, feedback_, damp_);
  }
  for (size_t i = 0; i < allPassL_.size(); ++i) {
    l = RunAllPass(allPassL_[i], l);
    r = RunAllPass(allPassR_[i], r);
  }
  outL = l * wet_;
  outR = r * wet_;
}

}  // namespace tools
