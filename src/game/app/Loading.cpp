/*
 * Runs one coroutine that fills the bar by elapsed time, not by load progress, and then lets the
 * loaded scene take over.
 */
#include "game/app/Loading.h"

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"

namespace octile {

void Loading::Start() { StartRoutine(StartLight()); }

engine::Routine Loading::StartLight() {
  async = engine::App::Current().scenes().LoadAsync("MainScene");
  // Held back before the first wait, so that a quick load can't switch scenes while the bar is
  // still filling.
  async->allowSceneActivation = false;
  co_await engine::WaitSeconds(delayStart);
  float timer = 0;
  while (timer < duration) {
    timer += engine::Time::deltaTime();
    image->SetFillAmount(timer / duration);
    co_await engine::NextFrame();
  }
  co_await engine::WaitSeconds(delay);
  async->allowSceneActivation = true;
}

}  // namespace octile
