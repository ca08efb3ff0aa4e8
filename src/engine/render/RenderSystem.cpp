#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include "engine/render/Graphics.h"

namespace engine {

RenderSystem::RenderSystem(Graphics& graphics) : graphics_(graphics) {}

void RenderSystem::RenderFrame(const std::vector<Scene*>&) {
  SDL_SetRenderDrawColor(graphics_.renderer(), 20, 24, 36, 255);
  SDL_RenderClear(graphics_.renderer());
}

}  // namespace engine
