/*
 * Grows a button while the pointer is on it and shrinks it when the pointer leaves. Update turns a
 * press that ends on the button into ClickedButton, followed by a full grow and shrink. During
 * that click animation running is set, so the pointer handlers record onPos but start nothing that
 * would cut it off.
 */
#include "game/ui/OnClickButton.h"

#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace octile {

namespace {
constexpr float kTimeTolerance = 1e-6f;
}

// Copies the settings but not the hover, click or measured scale state, which Start and the
// pointer events set up anew.
OnClickButton::OnClickButton(const OnClickButton& o)
    : engine::Component(o), number(o.number), scaleZoom(o.scaleZoom), timeZoomOut(o.timeZoomOut),
      timeZoomIn(o.timeZoomIn) {}

void OnClickButton::Start() {
  fromScale = transform().localScale();
  toScale = fromScale * scaleZoom;
  distanceScale = toScale.x - fromScale.x;
}

void OnClickButton::Update() {
  if (!engine::Input::pressEnded() || !onPos || running) return;
  onPos = false;
  ClickedButton();
  // Ends a hover animation, which would otherwise write the scale too. It also stops routines that
  // ClickedButton started on this component.
  StopAllRoutines();
  StartRoutine(ButtonClickEnd());
}

void OnClickButton::OnPointerEnter() {
  onPos = true;
  if (running) return;
  StopAllRoutines();
  StartRoutine(ButtonClickZoomOut());
}

void OnClickButton::OnPointerDown() { onPos = true; }

void OnClickButton::OnPointerExit() {
  onPos = false;
  if (running) return;
  StopAllRoutines();
  StartRoutine(ButtonClickZoomIn());
}

// A button that does not grow (scaleZoom 1) has nothing to resume.
float OnClickButton::GrowStart() const {
  // Growing from 1 to 1.2 in 0.2 s, a button now at 1.05 resumes at 0.05 s, so it does not jump.
  // With no growth the full length is returned and Animate ends at once.
  return distanceScale == 0 ? timeZoomOut : timeZoomOut * (transform().localScale().x - fromScale.x) / distanceScale;
}

float OnClickButton::ShrinkStart() const {
  return distanceScale == 0 ? timeZoomIn : timeZoomIn * (toScale.x - transform().localScale().x) / distanceScale;
}

engine::Routine OnClickButton::ButtonClickZoomOut() { co_await Animate(fromScale, toScale, GrowStart(), timeZoomOut); }

engine::Routine OnClickButton::ButtonClickZoomIn() { co_await Animate(toScale, fromScale, ShrinkStart(), timeZoomIn); }

engine::Routine OnClickButton::ButtonClickEnd() {
  running = true;
  co_await ButtonClickZoomOut();
  // Starts at 0 because the growth has just finished.
  co_await Animate(toScale, fromScale, 0, timeZoomIn);
  running = false;
}

// Each step sets the scale, then adds the frame's time; no snap to the end value.
engine::Routine OnClickButton::Animate(engine::Vector3 from, engine::Vector3 to, float t, float length) {
  // The tolerance keeps rounding in the summed frame times from adding a frame.
  while (t < length - kTimeTolerance) {
    transform().SetLocalScale(engine::Vector3::Lerp(from, to, t / length));
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
}

}  // namespace octile
