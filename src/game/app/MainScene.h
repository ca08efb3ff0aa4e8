// Builds the game scene "MainScene": camera, board, pieces, registries and screens.
#pragma once

#include <filesystem>

#include "engine/app/SceneAssets.h"
#include "engine/core/Scene.h"
#include "game/app/GameOptions.h"
#include "game/app/SceneData.h"

namespace octile {

void BuildMainScene(engine::Scene& scene, const SceneData& data, const GameOptions& options = {});
// What BuildMainScene loads, for decoding ahead: every picture under sprites/ and the short
// sounds of the sound table (the music is streamed from its file).
engine::SceneAssets MainSceneAssets(const SceneData& data, const std::filesystem::path& assetDir);

}  // namespace octile
