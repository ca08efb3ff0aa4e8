// A pop on change: the local scale goes to from x f and back to from over about 2 x duration
// seconds (scaled time), each pass closing the fraction t of the gap left. A change during a
// pop restarts it from the scale it has reached.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/RoutineScheduler.h"

namespace octile {

class OnChangeScale : public engine::ComponentT<OnChangeScale> {
 public:
  float duration = 0.1f;
  float f = 1.2f;

  // from = the scale the object was made with.
  void Awake() override;
  void OnEnable() override;
  void OnChange();

 private:
  engine::Routine StartScaleInOut();
  // One half: from the scale it finds towards `target`.
  engine::Routine Approach(engine::Vector3 target);

  engine::Vector3 to, from;
  engine::RoutineHandle scale;
  bool running = false;
};

}  // namespace octile
