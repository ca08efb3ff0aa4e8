// Builds the game scene's UI canvas: the in-game HUD, the game-over panel and the fader's cover.
#pragma once

#include "engine/core/Scene.h"
#include "game/app/SceneData.h"

namespace octile {

class InGameScript;
class LostScript;
class FaderControl;

struct MainSceneUi {
  InGameScript* inGameScript = nullptr;
  LostScript* lostScript = nullptr;
  FaderControl* faderScript = nullptr;
  engine::GameObject* canvas = nullptr;
};

MainSceneUi BuildMainSceneUi(engine::Scene& scene, const SceneData& data);

}  // namespace octile
