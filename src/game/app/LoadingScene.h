// Builds the loading scene: the logo, the progress bar and the Loading component.
#pragma once

#include "engine/core/Scene.h"
#include "game/app/SceneData.h"

namespace octile {

void BuildLoadingScene(engine::Scene& scene, const SceneData& data);

}  // namespace octile
