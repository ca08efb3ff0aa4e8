/*
 * Plays a scale pop on request: OnChange stops a pop still under way and starts another, which
 * awaits Approach out and then back. It relies on the two scales Awake stores.
 */
#include "game/presentation/OnChangeScale.h"

#include "engine/base/Time.h"
#include "engine/core/Transform.h"

namespace octile {

void OnChangeScale::Awake() {
  from = transform().localScale();
  to = from * f;
  running = false;
}

void OnChangeScale::OnEnable() { transform().SetLocalScale(from); }

void OnChangeScale::OnChange() {
  if (running) {
    running = false;
    StopRoutine(scale);
  }
  scale = StartRoutine(StartScaleInOut());
}

engine::Routine OnChangeScale::Approach(engine::Vector3 target) {
  float counter = 0;
  while (counter <= duration) {
    counter += engine::Time::deltaTime();
    // Lerps from the current scale, so progress compounds: t of 0.25 then 0.5 leaves 0.75 x 0.5 =
    // 0.375 of the gap.
    transform().SetLocalScale(engine::Vector3::Lerp(transform().localScale(), target, counter / duration));
    co_await engine::NextFrame{};
  }
}

engine::Routine OnChangeScale::StartScaleInOut() {
  running = true;
  co_await Approach(to);
  co_await engine::NextFrame{};
  co_await Approach(from);
  transform().SetLocalScale(from);
  running = false;
}

}  // namespace octile
