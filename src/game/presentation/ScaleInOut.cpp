/*
 * Pulses the object's local scale in an endless routine that awaits Half twice a cycle, the second
 * time with its ends swapped. StartAnim has to be called to set it going.
 */
#include "game/presentation/ScaleInOut.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"

namespace octile {

namespace {
using engine::Vector3;

// counter / duration from just above 0 to just above 1, set after each advance.
engine::Routine Half(engine::Transform& trans, Vector3 from, Vector3 to, float duration) {
  float counter = 0;
  while (counter <= duration) {
    counter += engine::Time::deltaTime();
    // Both ends are fixed, so the ramp is linear: at 0.5 s with 0.2 s frames, t is 0.4, 0.8, 1.2.
    trans.SetLocalScale(Vector3::Lerp(from, to, counter / duration));
    co_await engine::NextFrame{};
  }
}
}  // namespace

bool ScaleInOut::iSActive() const { return gameObject().activeSelf(); }

void ScaleInOut::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void ScaleInOut::StartAnim() { StartRoutine(StartScaleInOut()); }

engine::Routine ScaleInOut::StartScaleInOut() {
  for (;;) {
    co_await Half(transform(), Vector3::One(), to, duration);
    co_await engine::NextFrame{};
    co_await Half(transform(), to, Vector3::One(), duration);
  }
}

}  // namespace octile
