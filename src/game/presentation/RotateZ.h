// Spins its object about its local z axis.
#pragma once

#include "game/presentation/Rotator.h"

namespace octile {

class RotateZ : public engine::ComponentT<RotateZ, Rotator> {
 protected:
  engine::Vector3 Axis() const override { return {0, 0, 1}; }
};

}  // namespace octile
