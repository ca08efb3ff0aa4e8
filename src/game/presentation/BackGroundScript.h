// Shows or hides a background object (scene events call it).
#pragma once

#include "engine/core/Component.h"

namespace octile {

class BackGroundScript : public engine::ComponentT<BackGroundScript> {
 public:
  void Reset(bool isActive);
  void SetActive(bool isActive);
};

}  // namespace octile
