// The three-band background quad of eight vertices, coloured from its material.
#pragma once

#include "game/presentation/MaterialBandQuad.h"

namespace octile {

class QuadCenterColor : public engine::ComponentT<QuadCenterColor, MaterialBandQuad> {
 public:
  QuadCenterColor() : ComponentT(Split::None, 0.2f) {}
};

}  // namespace octile
