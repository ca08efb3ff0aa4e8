/*
 * Fades a cover image or canvas-group panels with routines started on this component. Each public
 * operation hands its callback to a Start routine, which sets the opening state, awaits the shared
 * FadeCover or FadePanels loop and then puts the end state in place. No handle to a started
 * routine is kept, so operations begun close together run side by side.
 */
#include "game/presentation/FaderControl.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace octile {

using engine::Routine;
using engine::ui::CanvasGroup;

void FaderControl::Reset() { SetActive(false); }

void FaderControl::SetActive(bool isActive) { image->gameObject().SetActive(isActive); }

void FaderControl::Call(const Callback0& fn) {
  if (fn) fn();
}

void FaderControl::Show(CanvasGroup* group, bool shown) { group->gameObject().SetActive(shown); }

void FaderControl::Fade(Callback0 fn) { StartRoutine(StartFade(std::move(fn))); }

void FaderControl::SwichPanel(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn) {
  StartRoutine(StartSwichPanel(group1, group2, std::move(fn)));
}

void FaderControl::SwichPanelFix(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn) {
  StartRoutine(StartSwichPanelFix(group1, group2, std::move(fn)));
}

void FaderControl::FadeInPanel(CanvasGroup* group, Callback0 fn) {
  StartRoutine(StartFadeInPanel(group, std::move(fn)));
}

void FaderControl::FadeInPanelFix(CanvasGroup* group, Callback0 fn) {
  StartRoutine(StartFadeInPanelFix(group, std::move(fn)));
}

void FaderControl::FadeOutPanel(CanvasGroup* group, Callback0 fn) {
  StartRoutine(StartFadeOutPanel(group, std::move(fn)));
}

void FaderControl::FadeOutPanelFix(CanvasGroup* group, Callback0 fn) {
  StartRoutine(StartFadeOutPanelFix(group, std::move(fn)));
}

// Takes fn by value, as the other routines do: the coroutine frame then owns it for the frames the
// fade lasts, after the caller's argument is gone.
Routine FaderControl::StartFade(Callback0 fn) {
  SetActive(true);
  // Read once, so both halves keep the cover's red, green and blue and replace just the alpha.
  const engine::Color color = image->color();
  image->SetColor(color.WithAlpha(0));
  co_await FadeCover(color, 0, 1);
  image->SetColor(color.WithAlpha(1));
  Call(fn);
  // The callback may hide the cover (a reset); the way back then runs unseen.
  co_await FadeCover(color, 1, 0);
  image->SetColor(color.WithAlpha(0));
  SetActive(false);
}

Routine FaderControl::FadeCover(engine::Color color, float from, float to) {
  co_await engine::BindTo(image->gameObject().lifetime());
  float timer = 0;
  // The test sees the time before this pass advances it: at 0.3 s with 0.2 s frames, timer /
  // durationFade is 0.67, then 1.33, and the loop ends.
  while (timer <= durationFade) {
    timer += engine::Time::unscaledDeltaTime();
    image->SetColor(color.WithAlpha(engine::Mathf::Lerp(from, to, timer / durationFade)));
    co_await engine::NextFrame{};
  }
}

Routine FaderControl::FadePanels(CanvasGroup* out, CanvasGroup* in) {
  // Binds the whole operation: a panel destroyed mid-fade ends it, the steps after the fade too.
  if (out) co_await engine::BindTo(out->gameObject().lifetime());
  if (in) co_await engine::BindTo(in->gameObject().lifetime());
  float timer = 0;
  while (timer <= durationSwich) {
    timer += engine::Time::deltaTime();
    const float t = timer / durationSwich;
    // The last pass can have t above 1: with 0.2 s frames and durationSwich 0.3, SetAlpha receives
    // -0.33 for `out` and 1.33 for `in`.
    if (out) out->SetAlpha(1 - t);
    if (in) in->SetAlpha(t);
    co_await engine::NextFrame{};
  }
}

Routine FaderControl::StartFadeInPanel(CanvasGroup* group, Callback0 fn) {
  // Cleared before the panel is shown, so it does not appear for a moment at its old alpha.
  group->SetAlpha(0);
  Show(group, true);
  Call(fn);
  co_await FadePanels(nullptr, group);
  group->SetAlpha(1);
}

Routine FaderControl::StartFadeInPanelFix(CanvasGroup* group, Callback0 fn) {
  group->SetAlpha(0);
  Show(group, true);
  co_await FadePanels(nullptr, group);
  Call(fn);
  group->SetAlpha(1);
}

Routine FaderControl::StartFadeOutPanel(CanvasGroup* group, Callback0 fn) {
  group->SetAlpha(1);
  Call(fn);
  co_await FadePanels(group, nullptr);
  Show(group, false);
  // Restored after hiding; the other order would flash the panel back at full opacity.
  group->SetAlpha(1);
}

Routine FaderControl::StartFadeOutPanelFix(CanvasGroup* group, Callback0 fn) {
  group->SetAlpha(1);
  co_await FadePanels(group, nullptr);
  Call(fn);
  Show(group, false);
  group->SetAlpha(1);
}

// Activates group2 but not group1, which has to be visible already for a cross-fade to be seen.
// The last alpha of group2 comes from the final pass of FadePanels.
Routine FaderControl::StartSwichPanel(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn) {
  group1->SetAlpha(1);
  group2->SetAlpha(0);
  Show(group2, true);
  Call(fn);
  co_await FadePanels(group1, group2);
  Show(group1, false);
  group1->SetAlpha(1);
}

Routine FaderControl::StartSwichPanelFix(CanvasGroup* group1, CanvasGroup* group2, Callback0 fn) {
  group1->SetAlpha(1);
  group2->SetAlpha(0);
  Show(group2, true);
  co_await FadePanels(group1, group2);
  Call(fn);
  Show(group1, false);
  group1->SetAlpha(1);
}

}  // namespace octile
