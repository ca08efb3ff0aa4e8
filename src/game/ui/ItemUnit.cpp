/*
 * SetLock and SetOpen choose the look, while a tap runs ButtonClick, which awaits one Zoom before
 * the onClick actions and one after. The running flag ties the tap path together: further taps are
 * dropped until the shrink ends.
 */
#include "game/ui/ItemUnit.h"

#include <string>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/settings/Settings.h"
#include "game/ui/StarLevelControl.h"

namespace octile {

void ItemUnit::SetStarSlots(bool shown) {
  for (StarLevelControl* star : {star1, star2, star3}) star->SetActiveObj(shown);
}

void ItemUnit::SetLock() {
  lockObj->SetActive(true);
  openObj->SetActive(false);
  SetStarSlots(false);
}

void ItemUnit::SetOpen(int maxLv) {
  lockObj->SetActive(false);
  openObj->SetActive(true);
  numberText->SetText(std::to_string(index));
  if (index == maxLv) {
    SetStarSlots(false);
    return;
  }
  for (StarLevelControl* star : {star1, star2, star3}) star->SetActive(true);
  const int stars = Settings::GetStar(index);
  // With 2 stars only star3 goes; with 1, star2 goes as well.
  star2->SetActive(stars != 1);
  star3->SetActive(stars != 1 && stars != 2);
}

// Hiding the entry in mid-tap stops ButtonClick before it clears running, so both flag and scale
// are restored here.
void ItemUnit::OnEnable() {
  running = false;
  transform().SetLocalScale({1, 1, 1});
}

void ItemUnit::OnTap() {
  if (!running) StartRoutine(ButtonClick());
}

// Unscaled time, as the other UI buttons: the panel is a debug tool over any state.
engine::Routine ItemUnit::ButtonClick() {
  running = true;
  co_await Zoom({1, 1, 1}, scaleZoom, timeZoomOut);
  onClick.Invoke();
  co_await Zoom(scaleZoom, {1, 1, 1}, timeZoomIn);
  running = false;
}

engine::Routine ItemUnit::Zoom(engine::Vector3 from, engine::Vector3 to, float duration) {
  for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
    transform().SetLocalScale(engine::Vector3::Lerp(from, to, t / duration));
    co_await engine::NextFrame();
  }
  // The loop ends short of the target: 0.04 s frames over 0.1 s give 1, 1.2 and 1.4, and this sets
  // 1.5.
  transform().SetLocalScale(to);
}

void ItemUnit::OnCloned(const engine::CloneMap& map) {
  star1 = map(star1);
  star2 = map(star2);
  star3 = map(star3);
  numberText = map(numberText);
  lockObj = map(lockObj);
  openObj = map(openObj);
}

}  // namespace octile
