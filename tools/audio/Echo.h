// A ping-pong delay: echoes bounce left and right, each one darker than the last.
#pragma once

#include <cstddef>
#include <vector>

namespace tools {

class Echo {
 public:
  Echo(float delaySeconds, float feedback, float wet);

  void Process(float inL, float inR, float& outL, float& outR);

 private:
  std::vector<float> left_;
  std::vector<float> right_;
  size_t index_ = 0;
  float feedback_;
  float wet_;
  float toneL_ = 0.0f;
  float toneR_ = 0.0f;
};

}  // namespace tools
