// The game's scenes, registered with the engine at start-up.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/SceneManager.h"
#include "game/app/GameOptions.h"

namespace octile {

inline constexpr const char* kFirstScene = "Loading";

// Loads the scene data under assetDir/data and registers "Loading" and "MainScene";
// returns what is wrong when the data can't be read.
std::optional<std::string> RegisterScenes(engine::SceneManager& scenes, const std::filesystem::path& assetDir,
                                          const GameOptions& options = {});

}  // namespace octile
