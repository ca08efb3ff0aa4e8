/*
 * Offers small reusable effects that move, scale, fade, shake or rotate an object over time, as
 * routines for the caller to run. Most read a start value, blend towards the end value once per
 * frame and then set the end exactly, since the last frame rarely lands on the duration. Those
 * working on an object bind to its lifetime first, as they keep references to it across frames.
 * FadeCanvas and StartShakeGO count unscaled time, so they go on while game time stands still. Two
 * effects writing the same property overwrite each other.
 */
#include "game/presentation/EffectControl.h"

#include <cmath>
#include <memory>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace octile {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The renderer's own instance, held so that a later SetSharedMaterial cannot free it under a
// running fade.
std::shared_ptr<engine::Material> OwnMaterial(const Transform* obj) {
  auto* renderer = obj->gameObject().GetComponent<engine::MeshRenderer>();
  // Called for its effect: it gives the renderer its own instance, which sharedMaterial then
  // returns.
  renderer->material();
  return renderer->sharedMaterial();
}

void SetMaterialAlpha(const Transform* obj, float alpha) { OwnMaterial(obj)->SetFloat("_alpha", alpha); }

engine::ui::Graphic& GraphicOf(const GameObject* obj) { return *obj->GetComponent<engine::ui::Graphic>(); }

void SetGraphicAlpha(const GameObject* obj, float alpha) {
  engine::ui::Graphic& graphic = GraphicOf(obj);
  graphic.SetColor(graphic.color().WithAlpha(alpha));
}

}  // namespace

// Lets callers pass an empty callback.
void EffectControl::Call(const Callback0& fn) {
  if (fn) fn();
}

Routine EffectControl::WaitForRealSeconds(float time) {
  // Reads the real clock, so the time scale has no influence on the wait.
  const double start = Time::realtimeSinceStartupAsDouble();
  while (Time::realtimeSinceStartupAsDouble() < start + time) co_await NextFrame{};
}

Routine EffectControl::MoveLocal(GameObject* obj, Vector3 to, float duration, Callback0 fn) {
  co_await engine::BindTo(obj->lifetime());
  Transform& trans = obj->transform();
  const Vector3 from = trans.localPosition();
  float elapsed = 0;
  // Deactivating the object ends the movement early, yet it still jumps to the target and the
  // callback still runs.
  while (elapsed <= duration && obj->activeSelf()) {
    trans.SetLocalPosition(Vector3::Lerp(from, to, elapsed / duration));
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  trans.SetLocalPosition(to);
  Call(fn);
}

Routine EffectControl::MoveLocalWaiter(GameObject* obj, Vector3 to, float duration, float time) {
  co_await engine::BindTo(obj->lifetime());
  co_await engine::WaitSeconds(time);
  Transform& trans = obj->transform();
  // Read after the wait, so the move starts from wherever the object is by then.
  const Vector3 from = trans.localPosition();
  float elapsed = 0;
  while (elapsed < duration) {
    const Vector3 p = Vector3::Lerp(from, to, elapsed / duration);
    // Keeps the current y and ignores to.y, which lets another routine such as MoveLocalSpecial
    // move y at the same time.
    trans.SetLocalPosition({p.x, trans.localPosition().y, p.z});
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  trans.SetLocalPosition({to.x, trans.localPosition().y, to.z});
}

Routine EffectControl::Move(GameObject* obj, Vector3 to, float duration, Callback0 fn) {
  co_await engine::BindTo(obj->lifetime());
  Transform& trans = obj->transform();
  // Works in world space, unlike MoveLocal, and does not look at whether the object is active.
  const Vector3 from = trans.position();
  float elapsed = 0;
  while (elapsed <= duration) {
    trans.SetPosition(Vector3::Lerp(from, to, elapsed / duration));
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  trans.SetPosition(to);
  Call(fn);
}

Routine EffectControl::MoveAnchor(engine::ui::RectTransform* rec, Vector2 to, float duration, Callback0 fn) {
  co_await engine::BindTo(rec->gameObject().lifetime());
  const Vector2 from = rec->anchoredPosition();
  float elapsed = 0;
  while (elapsed <= duration) {
    // Time advances before the blend, so the first pass already moves; Move shows the start
    // position for its first frame.
    elapsed += Time::deltaTime();
    rec->SetAnchoredPosition(Vector2::Lerp(from, to, elapsed / duration));
    co_await NextFrame{};
  }
  Call(fn);
}

void EffectControl::MoveAnchorNow(GameObject* obj, Vector2 to) {
  obj->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(to);
}

Routine EffectControl::Scale(Transform* trans, Vector3 to, float duration, Callback0 fn) {
  co_await engine::BindTo(trans->gameObject().lifetime());
  const Vector3 from = trans->localScale();
  float elapsed = 0;
  while (elapsed <= duration) {
    elapsed += Time::deltaTime();
    trans->SetLocalScale(Vector3::Lerp(from, to, quartEaseInOut(elapsed / duration)));
    co_await NextFrame{};
  }
  // Needed for an exact end, because the easing curve bends back once its time is past 1.
  trans->SetLocalScale(to);
  Call(fn);
}

Routine EffectControl::ScaleInOut(Transform* trans, Vector3 to, Vector3 outScale, float duration) {
  co_await engine::BindTo(trans->gameObject().lifetime());
  // Each phase gets half the duration: first to outScale, then to the final scale.
  const float half = duration * 0.5f;
  const Vector3 phaseEnds[] = {outScale, to};
  for (const Vector3& phaseEnd : phaseEnds) {
    float elapsed = 0;
    while (elapsed <= half) {
      elapsed += Time::deltaTime();
      // Blends from the current scale, so each phase starts fast. With duration 0.4 and 0.1 second
      // frames, the first pass closes half of the gap and the second closes the rest.
      trans->SetLocalScale(Vector3::Lerp(trans->localScale(), phaseEnd, elapsed / half));
      co_await NextFrame{};
    }
  }
  trans->SetLocalScale(to);
}

Routine EffectControl::FadeMaterial(Transform* obj, float duration, float from, float to) {
  co_await engine::BindTo(obj->gameObject().lifetime());
  const std::shared_ptr<engine::Material> mat = OwnMaterial(obj);
  // The fade starts at from whatever alpha the material had, so a half-faded object jumps first.
  mat->SetFloat("_alpha", from);
  float elapsed = 0;
  while (elapsed <= duration) {
    mat->SetFloat("_alpha", engine::Mathf::Lerp(from, to, elapsed / duration));
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  mat->SetFloat("_alpha", to);
}

Routine EffectControl::FadeIn(Transform* obj, float duration) { return FadeMaterial(obj, duration, 0, 1); }

Routine EffectControl::FadeOut(Transform* obj, float duration) { return FadeMaterial(obj, duration, 1, 0); }

// Sets the alpha once and stops nothing: a fade still running on this material writes over it on
// its next pass.
void EffectControl::FadeOutNow(Transform* obj) { SetMaterialAlpha(obj, 0); }

void EffectControl::FadeInNow(Transform* obj) { SetMaterialAlpha(obj, 1); }

Routine EffectControl::FadeOutSprite(GameObject* obj, float duration) {
  co_await engine::BindTo(obj->lifetime());
  auto* render = obj->GetComponent<engine::SpriteRenderer>();
  // The colour is captured once, so a tint changed during the fade is overwritten by the next
  // pass.
  const engine::Color color = render->color();
  float elapsed = 0;
  while (elapsed <= duration) {
    elapsed += Time::deltaTime();
    render->SetColor(color.WithAlpha(1 - elapsed / duration));
    co_await NextFrame{};
  }
  // The sprite keeps its faded alpha while inactive, so showing it again takes both SetActive and
  // FadeInSpriteNow.
  obj->SetActive(false);
}

void EffectControl::FadeInSpriteNow(GameObject* obj) {
  auto* render = obj->GetComponent<engine::SpriteRenderer>();
  render->SetColor(render->color().WithAlpha(1));
}

Routine EffectControl::FadeCanvas(GameObject* obj, float duration, float from, float to) {
  co_await engine::BindTo(obj->lifetime());
  engine::ui::Graphic& graphic = GraphicOf(obj);
  // Red, green and blue are held from here to the end; only alpha changes, and other colour
  // changes made meanwhile are lost.
  const engine::Color color = graphic.color();
  graphic.SetColor(color.WithAlpha(from));
  float elapsed = 0;
  while (elapsed <= duration) {
    elapsed += Time::unscaledDeltaTime();
    graphic.SetColor(color.WithAlpha(engine::Mathf::Lerp(from, to, elapsed / duration)));
    co_await NextFrame{};
  }
  graphic.SetColor(color.WithAlpha(to));
}

Routine EffectControl::FadeOutCanvas(GameObject* obj, float duration) { return FadeCanvas(obj, duration, 1, 0); }

Routine EffectControl::FadeInCanvas(GameObject* obj, float duration) { return FadeCanvas(obj, duration, 0, 1); }

Routine EffectControl::FadeInCanvasTo(GameObject* obj, float duration, float a) {
  // Ends at alpha a instead of full opacity, for example 0.5 for a half-transparent shade.
  return FadeCanvas(obj, duration, 0, a);
}

void EffectControl::FadeOutCanvasNow(GameObject* obj) { SetGraphicAlpha(obj, 0); }

void EffectControl::FadeInCanvasNow(GameObject* obj) { SetGraphicAlpha(obj, 1); }

Routine EffectControl::DeActive(GameObject* obj, float duration, Callback0 fn) {
  co_await engine::BindTo(obj->lifetime());
  co_await engine::WaitSeconds(duration);
  obj->SetActive(false);
  // Runs after the object is off, so the callback may switch it on again.
  Call(fn);
}

Routine EffectControl::StartShakeGO(GameObject* obj, float shakeRange, float duration) {
  co_await engine::BindTo(obj->lifetime());
  Transform& trans = obj->transform();
  float shakeTimeCounter = 0;
  const Vector3 originalPos = trans.position();
  while (shakeTimeCounter < duration) {
    shakeTimeCounter += Time::unscaledDeltaTime();
    const float x = RandomShakeRange(shakeRange);
    const float y = RandomShakeRange(shakeRange);
    const float z = RandomShakeRange(shakeRange);
    // Offsets are taken from the original position, not the last one, so the shake cannot drift.
    // Movement by others during the shake is overwritten.
    trans.SetPosition(originalPos + Vector3{x, y, z});
    co_await NextFrame{};
  }
  trans.SetPosition(originalPos);
}

float EffectControl::RandomShakeRange(float range) {
  // The sign of the range does not matter: -0.2 and 0.2 both give values between -0.2 and 0.2.
  const float r = std::fabs(range);
  return engine::Random::Range(-r, r);
}

float EffectControl::quartEaseInOut(float time) {
  // Maps 0 to 0, 0.5 to 0.5 and 1 to 1, slow at both ends: 0.25 gives 0.03125 and 0.75 gives
  // 0.96875. Past 1 it falls again, so 1.1 gives 0.9992.
  const float u = 2 * time;
  if (u < 1) return 0.5f * u * u * u * u;
  const float v = u - 2;
  return -0.5f * (v * v * v * v - 2);
}

Routine EffectControl::MoveLocalSpecial(GameObject* obj, Vector3 to, float duration) {
  co_await engine::BindTo(obj->lifetime());
  Transform& trans = obj->transform();
  const Vector3 from = trans.localPosition();
  float elapsed = 0;
  while (elapsed <= duration) {
    const Vector3 now = trans.localPosition();
    // Moves y alone, with x and z read afresh each frame, the counterpart of MoveLocalWaiter.
    trans.SetLocalPosition({now.x, engine::Mathf::Lerp(from.y, to.y, elapsed / duration), now.z});
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  const Vector3 now = trans.localPosition();
  trans.SetLocalPosition({now.x, to.y, now.z});
}

Routine EffectControl::RotateLocalZ(GameObject* obj, Vector3 to, float duration) {
  co_await engine::BindTo(obj->lifetime());
  Transform& trans = obj->transform();
  const Vector3 from = trans.localEulerAngles();
  float elapsed = 0;
  while (elapsed <= duration) {
    elapsed += Time::deltaTime();
    // Blends all three angles as plain numbers, not along the shortest turn: from 350 to 10 it
    // goes down through 180.
    trans.SetLocalEulerAngles(Vector3::Lerp(from, to, elapsed / duration));
    co_await NextFrame{};
  }
  trans.SetLocalEulerAngles(to);
}

}  // namespace octile
