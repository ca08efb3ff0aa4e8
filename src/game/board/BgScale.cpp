#include "game/board/BgScale.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace octile {

void BgScale::Start() {
  const engine::Camera* cam = engine::Camera::main();
  const auto* render = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!cam || !render || !render->sprite()) return;
  const engine::Vector2 size = render->sprite()->size();
  // Beside a view that leaves margins, the whole screen.
  const engine::Vector2 cover = cam->screenWorldSize();
  transform().SetLocalScale({cover.x, size.x * cover.y / size.y, 1});
}

}  // namespace octile
