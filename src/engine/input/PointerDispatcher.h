// Sends the frame's press to the UI first, else to the world's colliders. (Being built.)
#pragma once

#include <vector>

namespace engine {

class Scene;

class PointerDispatcher {
 public:
  void Dispatch(const std::vector<Scene*>& scenes);
};

}  // namespace engine
