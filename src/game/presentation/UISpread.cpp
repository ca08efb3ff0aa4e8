/*
 * One clock, t, serves two stages in turn: it counts the wait up to delayStart, then restarts from
 * zero for the spread. StartUp must come before Update, since it fills the scale ends that Update
 * blends between.
 */
#include "game/presentation/UISpread.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace octile {

void UISpread::Reset() {
  enableAnimating = true;
  StartUp();
}

void UISpread::StartUp() {
  if (!enableAnimating) return;
  starting = false;
  t = 0;
  image = gameObject().GetComponent<engine::ui::Graphic>();
  SetOpacity(fromOpacity);
  frSc = engine::Vector3::One() * fromScale;
  toSc = engine::Vector3::One() * toScale;
  transform().SetLocalScale(frSc);
}

void UISpread::Update() {
  if (!enableAnimating) return;
  if (!starting) {
    t += engine::Time::deltaTime();
    if (t >= delayStart) {
      starting = true;  // the first spreading frame is the next one
      t = 0;
    }
    return;
  }
  // A one-shot run rests here with t at or past Duration, which is what DoneAnimate tests; a
  // repeating run has already put t back to 0.
  if (t >= Duration) return;
  t += engine::Time::deltaTime();
  transform().SetLocalScale(engine::Vector3::Lerp(frSc, toSc, t / Duration));
  SetOpacity(engine::Mathf::Lerp(fromOpacity, toOpacity, t / Duration));
  if (t >= Duration && repeating) {
    t = 0;
    std::swap(frSc, toSc);
    std::swap(fromOpacity, toOpacity);
  }
}

void UISpread::SetOpacity(float opacity) {
  if (image) image->SetColor(image->color().WithAlpha(opacity));
}

}  // namespace octile
