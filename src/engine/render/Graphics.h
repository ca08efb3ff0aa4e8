// Drawing on the SDL renderer: textures, sprites, the camera, text. (Being built.)
#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace engine {

class Graphics {
 public:
  Graphics(SDL_Renderer* renderer, std::filesystem::path assetDir);
  ~Graphics();
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path assetDir_;
};

}  // namespace engine
