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

struct MainSceneUi {
  InGameScript* inGameScript = nullptr;
  LostScript* lostScript = nullptr;
  FaderControl* faderScript = nullptr;
  PauseScript* pauseScript = nullptr;
  StartGameScript* startGameScript = nullptr;
  Exit* exit = nullptr;
};

MainSceneUi BuildMainSceneUi(engine::Scene& scene, const SceneData& data);

}  // namespace octile
