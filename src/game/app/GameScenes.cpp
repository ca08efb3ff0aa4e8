#include "game/app/GameScenes.h"

#include <memory>

#include "game/app/LoadingScene.h"
#include "game/app/MainScene.h"
#include "game/app/SceneData.h"

namespace octile {

std::optional<std::string> RegisterScenes(engine::SceneManager& scenes, const std::filesystem::path& assetDir) {
  std::string error;
  std::optional<SceneData> loaded = SceneData::Load(assetDir / "data", error);
  if (!loaded) return error;
  auto data = std::make_shared<const SceneData>(std::move(*loaded));
  scenes.Register("Loading", [data](engine::Scene& scene) { BuildLoadingScene(scene, *data); });
  scenes.Register("MainScene", [data](engine::Scene& scene) { BuildMainScene(scene, *data); },
                  MainSceneAssets(*data, assetDir));
  return std::nullopt;
}

}  // namespace octile
