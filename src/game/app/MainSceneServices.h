// Builds the game scene's service objects: the ads facade and the two ad drivers, the games
// service glue, and the canvases of the test ad and the leaderboard. They move to the kept
// scene when they wake, so a second build of the scene leaves the first ones in charge.
#pragma once

#include "engine/core/Scene.h"
#include "game/app/SceneData.h"

namespace octile {

void BuildMainSceneServices(engine::Scene& scene, const SceneData& data);

}  // namespace octile
