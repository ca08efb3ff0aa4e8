// Builds the game scene's UI canvas: the in-game HUD, the game-over, pause, home and exit
// panels and the fader's cover; and the back-key listener.
#pragma once

#include "engine/core/Scene.h"
#include "game/app/SceneData.h"

namespace octile {

class InGameScript;
class LostScript;
class FaderControl;
class PauseScript;
class StartGameScript;
class Exit;
class Notices;
}  // namespace octile

namespace engine::ui {
class CanvasScaler;
class RectTransform;
}  // namespace engine::ui

namespace octile {

struct MainSceneUi {
  InGameScript* inGameScript = nullptr;
  LostScript* lostScript = nullptr;
  FaderControl* faderScript = nullptr;
  engine::GameObject* canvas = nullptr;
  PauseScript* pauseScript = nullptr;
  StartGameScript* startGameScript = nullptr;
  Exit* exit = nullptr;
  Notices* notices = nullptr;
  // For the screen fitting.
  engine::ui::CanvasScaler* scaler = nullptr;
  engine::GameObject* topBar16x9 = nullptr;
  engine::GameObject* topBar16x10 = nullptr;
  engine::GameObject* topBar3x4 = nullptr;
  // Placed elsewhere in the landscape layout.
  engine::ui::RectTransform* homeMoreButton = nullptr;
  engine::ui::RectTransform* gameOverCenter = nullptr;
};

MainSceneUi BuildMainSceneUi(engine::Scene& scene, const SceneData& data);

}  // namespace octile
