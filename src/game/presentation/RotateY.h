// Spins its object about its local y axis.
#pragma once

#include "game/presentation/Rotator.h"

namespace octile {

class RotateY : public engine::ComponentT<RotateY, Rotator> {
 protected:
  engine::Vector3 Axis() const override { return {0, 1, 0}; }
};

}  // namespace octile
