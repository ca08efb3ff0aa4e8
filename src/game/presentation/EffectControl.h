// Tween routines: each timed operation builds an idle routine that the caller starts on one of
// its own components; the `...Now` operations set the end state at once.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace octile {

// Loop orders of the timed routines, one pass per frame while the test holds:
//   S  set the value for t = elapsed / duration, then advance elapsed (first pass shows the
//      start value; the end action snaps to the target);
//   A  advance elapsed, then set the value (first pass is one frame in; the last pass has
//      t >= 1, so it already lands on the target).
// Start values are read when the routine starts, not when it is built. A routine whose target
// is destroyed ends at its next step without touching it again (no end action, no callback).
class EffectControl {
 public:
  // May be empty; a routine calls it at most once, as the last thing it does.
  using Callback0 = std::function<void()>;

  EffectControl() = delete;

  // Ends once `time` seconds of real time have passed since it started (0: in its first step).
  static engine::Routine WaitForRealSeconds(float time);

  // Scaled, S. Also ends (snapping to `to`, calling fn) once `obj` is no longer active itself.
  static engine::Routine MoveLocal(engine::GameObject* obj, engine::Vector3 to, float duration, Callback0 fn);
  // Waits `time` scaled seconds, then moves local x and z only (scaled, S, until elapsed < duration).
  static engine::Routine MoveLocalWaiter(engine::GameObject* obj, engine::Vector3 to, float duration, float time);
  // World position; scaled, S.
  static engine::Routine Move(engine::GameObject* obj, engine::Vector3 to, float duration, Callback0 fn);
  // Anchored position; scaled, A; fn runs one frame after the rectangle reached `to`.
  static engine::Routine MoveAnchor(engine::ui::RectTransform* rec, engine::Vector2 to, float duration, Callback0 fn);
  static void MoveAnchorNow(engine::GameObject* obj, engine::Vector2 to);
  // Local scale eased by quartEaseInOut; scaled, A.
  static engine::Routine Scale(engine::Transform* trans, engine::Vector3 to, float duration, Callback0 fn);
  // Out to `outScale` in the first half, back to `to` in the second; each pass closes the
  // fraction t of the gap left; scaled, A.
  static engine::Routine ScaleInOut(engine::Transform* trans, engine::Vector3 to, engine::Vector3 outScale,
                                    float duration);

  // Material "_alpha" of the object's mesh renderer (its own instance); scaled, S.
  static engine::Routine FadeIn(engine::Transform* obj, float duration);
  static engine::Routine FadeOut(engine::Transform* obj, float duration);
  static void FadeOutNow(engine::Transform* obj);
  static void FadeInNow(engine::Transform* obj);

  // Sprite-renderer alpha 1 - t, unclamped, then the object is deactivated; scaled, A.
  static engine::Routine FadeOutSprite(engine::GameObject* obj, float duration);
  static void FadeInSpriteNow(engine::GameObject* obj);

  // Alpha of the object's UI graphic (image or text); unscaled, A, so they run at time scale 0.
  static engine::Routine FadeOutCanvas(engine::GameObject* obj, float duration);
  static engine::Routine FadeInCanvas(engine::GameObject* obj, float duration);
  static engine::Routine FadeInCanvasTo(engine::GameObject* obj, float duration, float a);
  static void FadeOutCanvasNow(engine::GameObject* obj);
  static void FadeInCanvasNow(engine::GameObject* obj);

  // Waits `duration` scaled seconds, deactivates `obj`, calls fn.
  static engine::Routine DeActive(engine::GameObject* obj, float duration, Callback0 fn);
  // Jitters the world position by up to |shakeRange| per axis, then puts it back; unscaled, A.
  static engine::Routine StartShakeGO(engine::GameObject* obj, float shakeRange, float duration);

  // 0.5 u^4 for u = 2 time < 1, else -0.5 ((u - 2)^4 - 2).
  static float quartEaseInOut(float time);

  // Local y only, x and z re-read every pass; scaled, S.
  static engine::Routine MoveLocalSpecial(engine::GameObject* obj, engine::Vector3 to, float duration);
  // All three local Euler angles as plain numbers (no shortest-way wrap); scaled, A.
  static engine::Routine RotateLocalZ(engine::GameObject* obj, engine::Vector3 to, float duration);

 private:
  // Uniform in [-|range|, |range|].
  static float RandomShakeRange(float range);
  static void Call(const Callback0& fn);
  // Shared by the material fades (S) and the graphic fades (A): alpha `from` first, then toward `to`.
  static engine::Routine FadeMaterial(engine::Transform* obj, float duration, float from, float to);
  static engine::Routine FadeCanvas(engine::GameObject* obj, float duration, float from, float to);
};

}  // namespace octile
