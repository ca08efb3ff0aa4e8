#include "game/app/GameScenes.h"

namespace octile {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("Loading", [](engine::Scene&) {});
}

}  // namespace octile
