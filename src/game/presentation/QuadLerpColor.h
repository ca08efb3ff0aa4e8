// The three-band background quad split at x = 0 (twelve vertices), coloured from its material.
#pragma once

#include "game/presentation/MaterialBandQuad.h"

namespace octile {

class QuadLerpColor : public engine::ComponentT<QuadLerpColor, MaterialBandQuad> {
 public:
  QuadLerpColor() : ComponentT(Split::AtCentre, 0.25f) {}

  float f2 = 0.25f;  // kept with the scene data; nothing reads it
};

}  // namespace octile
