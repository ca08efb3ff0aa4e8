// Scales a UI rectangle from (1, 1) towards (scale, scale) over durationMove seconds (scaled
// time), each pass closing the fraction t of the gap left; z scale 0 throughout.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace octile {

class CupShaker : public engine::ComponentT<CupShaker> {
 public:
  engine::ui::RectTransform* rec = nullptr;
  // The wobble settings of the scene data; the game starts no wobble of this widget.
  float duration = 0;
  float delay = 0;
  float fromAngle = 0;
  float toAngle = 0;
  int timeShake = 0;
  float durationMove = 0.3f;
  float distanceMove = 0;  // read by nothing
  float waitMoveDown = 0;  // read by nothing
  float scale = 1;

  // rec back to (1, 1, 0).
  void OnEnable() override;
  // rec to (1, 1, 0), then the move towards (scale, scale).
  void StartShake();

 private:
  engine::Routine StartMove();
};

}  // namespace octile
