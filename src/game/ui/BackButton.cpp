/*
 * Polls the back key in Update; a held key does nothing between its press and its release.
 */
#include "game/ui/BackButton.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"

namespace octile {

void BackButton::Update() {
  if (!engine::Input::backDown() && !engine::Input::backUp()) return;
  if (engine::Application::platform() == "Android") engine::Application::MoveTaskToBack();
  else engine::Application::Quit();
}

}  // namespace octile
