/*
 * Stretches the object once so that its sprite spans the camera's screen; each axis is scaled on
 * its own, so proportions may change.
 */
#include "game/board/FitCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace octile {

void FitCamera::Awake() {
  const engine::Camera* cam = engine::Camera::main();
  const auto* render = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!cam || !render || !render->sprite()) return;
  const engine::Vector2 size = render->sprite()->size();
  // Beside a view that leaves margins, the whole screen.
  const engine::Vector2 cover = cam->screenWorldSize();
  engine::Vector3 scale = transform().localScale();
  // A sprite 2 units wide on a screen 10 units wide gets 5.
  if (setFitX) scale.x = cover.x / size.x;
  if (setFitY) scale.y = cover.y / size.y;
  scale.z = 1;
  transform().SetLocalScale(scale);
}

}  // namespace octile
