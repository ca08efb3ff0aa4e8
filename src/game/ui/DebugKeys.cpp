/*
 * Polls the keys once per update, with F3 ahead of the shown check so that it can also bring
 * hidden overlays back.
 */
#include "game/ui/DebugKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/presentation/ColorController.h"
#include "game/ui/SelectLevelScript.h"

namespace octile {

void DebugKeys::SetOverlays(bool on) {
  shown = on;
  for (engine::Component* overlay : overlays) overlay->SetEnabled(on);
}

void DebugKeys::Update() {
  if (engine::Input::keyDown("F3")) SetOverlays(!shown);
  // Hiding the overlays only cuts off F2 and F4: an open level panel or the grey mode stays as it
  // was.
  if (!shown) return;
  if (engine::Input::keyDown("F2")) ToggleLevelSelect();
  if (engine::Input::keyDown("F4")) ToggleGray();
}

void DebugKeys::ToggleLevelSelect() {
  if (!levelSelect) return;
  if (levelSelect->gameObject().activeSelf()) {
    levelSelect->SetActive(false);
    return;
  }
  levelSelect->ReSet();
  levelSelect->SetActive(true);
}

void DebugKeys::ToggleGray() {
  if (!colorController) return;
  gray = !gray;
  if (gray) colorController->GrayOn();
  else colorController->GrayOffAnim();
}

}  // namespace octile
