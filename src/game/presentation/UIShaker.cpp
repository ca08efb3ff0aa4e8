/*
 * Rocks the object about z in repeated swings: rest to fromAngle, across to toAngle, back to rest,
 * then a wait. OnEnable starts the loop, which rereads the fields, so ShakeVibrate can alter a
 * shake already running and Reset can bring back the values Start saved.
 */
#include "game/presentation/UIShaker.h"

#include "engine/base/Time.h"
#include "engine/core/Transform.h"

namespace octile {

namespace {
constexpr float kRest = 0;
}  // namespace

void UIShaker::OnEnable() {
  transform().SetEulerAngles({0, 0, 0});
  StartRoutine(StartRotate());
}

void UIShaker::Start() {
  if (duration == 0) return;
  preDelayOrigin = preDelay;
  durationOrigin = duration;
  delayOrigin = delay;
  fromAngleOrigin = fromAngle;
  toAngleOrigin = toAngle;
}

void UIShaker::Reset() {
  // With a saved delay of 0 nothing is restored, and `running` stays as it was.
  if (delayOrigin == 0) return;
  running = true;
  preDelay = preDelayOrigin;
  duration = durationOrigin;
  delay = delayOrigin;
  fromAngle = fromAngleOrigin;
  toAngle = toAngleOrigin;
}

void UIShaker::ShakeVibrate(float newDuration, float newFromAngle, float newToAngle) {
  duration = newDuration;
  fromAngle = newFromAngle;
  toAngle = newToAngle;
  delay = 0;
}

// The angles come by pointer so that a turn follows changes made while it runs; `length` is fixed
// at the call.
engine::Routine UIShaker::Turn(const float* from, const float* to, float length) {
  float counter = 0;
  while (length > counter) {
    counter += engine::Time::deltaTime();
    const engine::Vector3 now = transform().eulerAngles();
    transform().SetEulerAngles({now.x, now.y, engine::Mathf::Lerp(*from, *to, counter / length)});
    co_await engine::NextFrame{};
  }
}

engine::Routine UIShaker::StartRotate() {
  if (preDelay > 0) co_await engine::WaitSeconds(preDelay);
  for (;;) {
    if (running) {
      // A duration of 0.4 gives turns of 0.1, 0.2 and 0.1 s.
      co_await Turn(&kRest, &fromAngle, duration * 0.25f);
      co_await Turn(&fromAngle, &toAngle, duration * 0.5f);
      co_await Turn(&toAngle, &kRest, duration * 0.25f);
    }
    co_await engine::WaitSeconds(delay);
  }
}

}  // namespace octile
