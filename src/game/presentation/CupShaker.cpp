/*
 * Restarts a rectangle's scaling and runs it frame by frame.
 */
#include "game/presentation/CupShaker.h"

#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace octile {

void CupShaker::OnEnable() { rec->transform().SetLocalScale({1, 1, 0}); }

void CupShaker::StartShake() {
  rec->transform().SetLocalScale({1, 1, 0});
  StartRoutine(StartMove());
}

engine::Routine CupShaker::StartMove() {
  const engine::Vector2 target{scale, scale};
  float counter = 0;
  while (counter < durationMove) {
    counter += engine::Time::deltaTime();
    // Starts from the scale reached so far, so steps compound: with scale 2, 0.3 seconds and 0.1
    // second frames, about 1.33, 1.78, then 2.
    const engine::Vector2 now =
        engine::Vector2::Lerp(rec->transform().localScale().xy(), target, counter / durationMove);
    rec->transform().SetLocalScale({now.x, now.y, 0});
    co_await engine::NextFrame{};
  }
}

}  // namespace octile
