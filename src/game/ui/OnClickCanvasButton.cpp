/*
 * Plays a tap as one routine that grows the object, runs the bound actions when the grow time is
 * up and shrinks it again, with running_ turning away further taps until it ends. Enabling the
 * object or a pause notice puts scale and flag back to rest.
 */
#include "game/ui/OnClickCanvasButton.h"

#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/MainAudio.h"

namespace octile {

namespace {
constexpr engine::Vector3 kOne{1, 1, 1};
// Frame times summed as floats fall a hair short of the length they add up to.
constexpr float kTimeTolerance = 1e-6f;
}  // namespace

void OnClickCanvasButton::OnEnable() { Rest(); }

void OnClickCanvasButton::OnApplicationPause(bool) {
  // Stopped before the reset, since a routine left alive would go on scaling and still run the
  // actions.
  StopAllRoutines();
  Rest();
}

void OnClickCanvasButton::Rest() {
  running_ = false;
  transform().SetLocalScale(kOne);
}

void OnClickCanvasButton::OnTap() {
  if (!running_) StartRoutine(ButtonClick());
}

engine::Routine OnClickCanvasButton::ButtonClick() {
  running_ = true;
  float t = 0;
  // At 60 frames a second the 0.05 s grow takes three frames, at t = 0, 1/60 and 2/60; without the
  // tolerance a sum just short of 0.05 would add a fourth.
  while (t < timeZoomOut - kTimeTolerance) {
    transform().SetLocalScale(engine::Vector3::Lerp(kOne, scaleZoom, t / timeZoomOut));
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  onClick.Invoke();
  if (MainAudio* audio = MainAudio::Main()) audio->PlaySound(TypeAudio::SoundClick);
  t = 0;
  while (t < timeZoomIn - kTimeTolerance) {
    transform().SetLocalScale(engine::Vector3::Lerp(scaleZoom, kOne, t / timeZoomIn));
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  running_ = false;
}

}  // namespace octile
