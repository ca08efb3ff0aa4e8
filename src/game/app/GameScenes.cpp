/*
 * Loads the scene data once and registers two scene builders that share it. A builder can run
 * after RegisterScenes has returned, so the data is held by shared pointer and the options by
 * copy.
 */
#include "game/app/GameScenes.h"

#include <functional>
#include <memory>
#include <stdexcept>

#include "game/app/LoadingScene.h"
#include "game/app/MainScene.h"
#include "game/app/SceneData.h"

namespace octile {

namespace {

using SceneBuilder = std::function<void(engine::Scene&, const SceneData&)>;

// A builder whose data is at fault fails with a message that names the file and the key.
engine::SceneManager::Builder Checked(std::shared_ptr<const SceneData> data, SceneBuilder build) {
  return [data = std::move(data), build = std::move(build)](engine::Scene& scene) {
    try {
      // Only JSON faults, such as a missing key or a wrong type, are caught and reworded; other
      // exceptions pass through unchanged.
      build(scene, *data);
    } catch (const nlohmann::json::exception& fault) {
      throw std::runtime_error(data->Describe(fault));
    }
  };
}

}  // namespace

std::optional<std::string> RegisterScenes(engine::SceneManager& scenes, const std::filesystem::path& assetDir,
                                          const GameOptions& options) {
  std::string error;
  std::optional<SceneData> loaded = SceneData::Load(assetDir / "data", error);
  // Leaves before the first Register, so a failed load registers neither scene.
  if (!loaded) return error;
  auto data = std::make_shared<const SceneData>(std::move(*loaded));
  scenes.Register("Loading", Checked(data, BuildLoadingScene));
  scenes.Register(
      "MainScene",
      Checked(data, [options](engine::Scene& scene, const SceneData& d) { BuildMainScene(scene, d, options); }),
      MainSceneAssets(*data, assetDir));
  return std::nullopt;
}

}  // namespace octile
