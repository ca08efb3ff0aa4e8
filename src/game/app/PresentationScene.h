// Builds the presentation kit into the scenes from data/presentation.json: the gradient
// background, the widgets on the HUD, game-over and loading screens, the hidden level-select
// panel, the grey-scale switch and the debug overlays with their keys.
#pragma once

#include "engine/core/Scene.h"
#include "game/app/MainSceneUi.h"
#include "game/app/SceneData.h"

namespace octile {

class SelectLevelScript;

// A unit gradient quad on `bg` (the fitting scales it to the view).
void AddGradientBackground(engine::GameObject& bg, const SceneData& data, int sortingOrder);
// Widgets on the HUD and the game-over panel.
void AttachScreenWidgets(engine::Scene& scene, const MainSceneUi& ui, const SceneData& data);
// The level-select panel on `canvas`, its table built and the panel hidden.
SelectLevelScript* BuildLevelSelect(engine::Scene& scene, engine::GameObject* canvas, const SceneData& data);
// The grey-scale switch, the overlays (shown with the app's debug option) and the keys.
void BuildDebugTools(engine::Scene& scene, engine::GameObject* camera, SelectLevelScript* levelSelect,
                     const SceneData& data);
// The loading screen's spinner and blinking caption.
void AttachLoadingWidgets(engine::Scene& scene, engine::GameObject* canvas, const SceneData& data);

}  // namespace octile
