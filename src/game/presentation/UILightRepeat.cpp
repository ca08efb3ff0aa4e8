/*
 * Blinks a renderer found on the object at start by toggling its enabled flag in an endless
 * routine; if none is found, no routine starts.
 */
#include "game/presentation/UILightRepeat.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace octile {

void UILightRepeat::Start() {
  image = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!image) image = gameObject().GetComponent<engine::ui::Graphic>();
  if (image) StartRoutine(StartLight());
}

engine::Routine UILightRepeat::StartLight() {
  // Switched off before the wait, so the light stays unseen during delayStart.
  image->SetEnabled(false);
  co_await engine::WaitSeconds(delayStart);
  for (;;) {
    image->SetEnabled(true);
    co_await engine::WaitSeconds(liveTime);
    image->SetEnabled(false);
    co_await engine::WaitSeconds(delayLoop);
  }
}

}  // namespace octile
