// The screen changer: a full-screen cover fade (unscaled time) and panel fades through canvas
// groups (scaled time). Every routine runs on the fader itself, so it outlives hidden panels, and
// is bound to the cover and the panels it fades: one of them destroyed ends it untouched.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace octile {

// Put it on an object that stays active while it is used, not on the cover's own object:
// Reset hides the cover while panel fades started here are still running.
class FaderControl : public engine::ComponentT<FaderControl> {
 public:
  // May be empty, then it is skipped; called at most once per operation.
  using Callback0 = std::function<void()>;

  // Scene data.
  engine::ui::Image* image = nullptr;  // full-screen cover; its object is shown only while Fade runs
  float durationFade = 0.3f;           // each half of Fade: to opaque, then back
  float durationFadeOut = 0.3f;        // part of the scene data; no operation reads it
  float durationSwich = 0.3f;          // every panel fade-in, fade-out and cross-fade

  // Hides the cover's object at once; running panel fades go on.
  void Reset();
  // Cover to opaque, fn while fully covered, cover back to clear and hidden.
  void Fade(Callback0 fn = {});
  // Cross-fade: group2 shown and faded in while group1 fades out and is hidden with alpha 1.
  // The plain operations call fn inside the call; the Fix ones in the step the fade ends,
  // before the faded-out panel is hidden and before the final alpha is set.
  void SwichPanel(engine::ui::CanvasGroup* group1, engine::ui::CanvasGroup* group2, Callback0 fn = {});
  void SwichPanelFix(engine::ui::CanvasGroup* group1, engine::ui::CanvasGroup* group2, Callback0 fn = {});
  void FadeInPanel(engine::ui::CanvasGroup* group, Callback0 fn = {});
  void FadeInPanelFix(engine::ui::CanvasGroup* group, Callback0 fn = {});
  // Ends with the panel hidden and its alpha back at 1, so showing it later shows it opaque.
  void FadeOutPanel(engine::ui::CanvasGroup* group, Callback0 fn = {});
  void FadeOutPanelFix(engine::ui::CanvasGroup* group, Callback0 fn = {});

 private:
  void SetActive(bool isActive);
  static void Call(const Callback0& fn);
  static void Show(engine::ui::CanvasGroup* group, bool shown);

  engine::Routine StartFade(Callback0 fn);
  engine::Routine StartSwichPanel(engine::ui::CanvasGroup* group1, engine::ui::CanvasGroup* group2, Callback0 fn);
  engine::Routine StartSwichPanelFix(engine::ui::CanvasGroup* group1, engine::ui::CanvasGroup* group2, Callback0 fn);
  engine::Routine StartFadeInPanel(engine::ui::CanvasGroup* group, Callback0 fn);
  engine::Routine StartFadeInPanelFix(engine::ui::CanvasGroup* group, Callback0 fn);
  engine::Routine StartFadeOutPanel(engine::ui::CanvasGroup* group, Callback0 fn);
  engine::Routine StartFadeOutPanelFix(engine::ui::CanvasGroup* group, Callback0 fn);

  // The cover's alpha from `from` toward `to` over durationFade, unscaled time.
  engine::Routine FadeCover(engine::Color color, float from, float to);
  // One pass per frame while timer <= durationSwich, scaled time: `out` to 1 - t and `in` to t
  // (either may be null).
  engine::Routine FadePanels(engine::ui::CanvasGroup* out, engine::ui::CanvasGroup* in);
};

}  // namespace octile
