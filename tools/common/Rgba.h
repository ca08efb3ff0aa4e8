// A colour with float channels in [0, 1] (values may leave that range until stored).
#pragma once

namespace tools {

struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

}  // namespace tools
