// The game's scenes, registered with the engine at start-up.
#pragma once

#include "engine/app/SceneManager.h"

namespace octile {

inline constexpr const char* kFirstScene = "Loading";

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace octile
