#include "engine/render/Graphics.h"

namespace engine {

Graphics::Graphics(SDL_Renderer* renderer, std::filesystem::path assetDir)
    : renderer_(renderer), assetDir_(std::move(assetDir)) {}
Graphics::~Graphics() = default;

}  // namespace engine
