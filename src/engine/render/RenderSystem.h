// Draws one frame of the running scenes: world by sorting order, after-camera, overlays.
#pragma once

#include <vector>

namespace engine {

class Graphics;
class Scene;

class RenderSystem {
 public:
  explicit RenderSystem(Graphics& graphics);
  void RenderFrame(const std::vector<Scene*>& scenes);

 private:
  Graphics& graphics_;
};

}  // namespace engine
