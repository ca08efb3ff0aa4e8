// What a scene's builder will load, so it can be decoded before the scene is built.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct SceneAssets {
  std::vector<std::string> pictures;  // PNG files under the asset folder, with extension
  std::vector<std::string> sounds;    // short sounds under the asset folder (decoded into memory)
  bool empty() const { return pictures.empty() && sounds.empty(); }
};

}  // namespace engine
