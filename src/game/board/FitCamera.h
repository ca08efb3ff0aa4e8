// Scales its sprite, when created, to the main camera's view along the chosen axes.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class FitCamera : public engine::ComponentT<FitCamera> {
 public:
  // Scene data.
  bool setFitX = true;
  bool setFitY = true;

  void Awake() override;
};

}  // namespace octile
