#include "game/board/BgScale.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace octile {

void BgScale::Start() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  // A background without a sprite (a gradient mesh) is one world unit square.
  const auto* render = gameObject().GetComponent<engine::SpriteRenderer>();
  const engine::Vector2 size = render && render->sprite() ? render->sprite()->size() : engine::Vector2{1, 1};
  // Beside a view that leaves margins, the whole screen.
  const engine::Vector2 cover = cam->screenWorldSize();
  transform().SetLocalScale({cover.x, size.x * cover.y / size.y, 1});
}

}  // namespace octile
