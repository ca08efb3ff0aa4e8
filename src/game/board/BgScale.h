// Scales its sprite, once before its first frame, to the main camera's view: a sprite one
// world unit wide covers it exactly, a wider one covers it enlarged, keeping its proportions.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class BgScale : public engine::ComponentT<BgScale> {
 public:
  void Start() override;
};

}  // namespace octile
