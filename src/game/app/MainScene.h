// Builds the game scene "MainScene": camera, board, pieces, registries and screens.
#pragma once

#include "engine/core/Scene.h"
#include "game/app/GameOptions.h"
#include "game/app/SceneData.h"

namespace octile {

void BuildMainScene(engine::Scene& scene, const SceneData& data, const GameOptions& options = {});

}  // namespace octile
