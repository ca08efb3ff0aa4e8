// A stereo room reverb in the Schroeder-Moorer style (eight damped combs and four
// all-passes a side), returning only the wet signal.
#pragma once

#include <cstddef>
#include <vector>

namespace tools {

class Reverb {
 public:
  // `room` in [0, 1] sets the tail length, `damp` in [0, 1] dulls it, `wet` its level.
  Reverb(float room, float damp, float wet);

  void Process(float inL, float inR, float& outL, float& outR);

 private:
  struct Comb {
    std::vector<float> line;
    size_t index = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    size_t index = 0;
  };
  static float RunComb(Comb& comb, float input, float feedback, float damp);
  static float RunAllPass(AllPass& allPass, float input);

  std::vector<Comb> combsL_;
  std::vector<Comb> combsR_;
  std::vector<AllPass> allPassL_;
  std::vector<AllPass> allPassR_;
  float feedback_;
  float damp_;
  float wet_;
};

}  // namespace tools
