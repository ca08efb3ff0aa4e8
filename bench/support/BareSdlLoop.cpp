/*
 * Counts what the running scenes draw and times plain SDL calls drawing as much. CountLoad reduces
 * the scenes to a FrameLoad, and Frame replays its numbers at made-up positions, so the scenes are
 * not touched while the clock runs. The constructor prepares the textures Frame copies from, and
 * Percentile picks one value out of a series.
 */
#include "BareSdlLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace bench {

FrameLoad CountLoad(engine::App& app, float cellPx) {
  static std::vector<engine::Drawable*> drawables;  // reused: the count runs between timed frames
  FrameLoad load;
  for (engine::Scene* scene : app.scenes().running()) {
    drawables.clear();
    scene->CollectDrawables(drawables);
    for (engine::Drawable* d : drawables) {
      const auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(d);
      if (!emitter) {
        ++load.sprites;
        continue;
      }
      // A size of 0.25 at 60 pixels per unit gives 15; one that rounds to 0 is raised to 1, so it
      // still costs a copy.
      for (const engine::ParticleEmitter::Particle& p : emitter->particles())
        load.particlePx.push_back(std::max(1, static_cast<int>(std::lround(emitter->SizeOf(p) * cellPx))));
    }
  }
  return load;
}

BareSdlLoop::BareSdlLoop(SDL_Renderer* renderer, const engine::Sprite& tile, const engine::Sprite& particle, int cellPx)
    : renderer_(renderer), cellPx_(cellPx) {
  const engine::IntRect rect = tile.rect();
  const SDL_Rect src{rect.x, rect.y, rect.w, rect.h};
  scaled_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, cellPx, cellPx);
  SDL_SetTextureBlendMode(scaled_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer, scaled_);
  // A new target texture has undefined contents, so it is cleared to transparent before the tile
  // is copied in.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, tile.texture()->Handle(), &src, nullptr);
  SDL_SetRenderTarget(renderer, nullptr);
  particle_ = particle.texture()->Handle();
  const engine::IntRect p = particle.rect();
  particleRect_[0] = p.x;
  particleRect_[1] = p.y;
  particleRect_[2] = p.w;
  particleRect_[3] = p.h;
}

// Only the scaled copy is owned here; the particle texture is borrowed from its sprite and must
// outlive the calls to Frame.
BareSdlLoop::~BareSdlLoop() { SDL_DestroyTexture(scaled_); }

double BareSdlLoop::Frame(const FrameLoad& load, int dimAlpha) {
  const auto start = std::chrono::steady_clock::now();
  SDL_SetRenderDrawColor(renderer_, 48, 77, 120, 255);
  SDL_RenderClear(renderer_);
  for (int i = 0; i < load.sprites; ++i) {
    // Eight columns by ten rows, then over again from the top: sprite 83 lands in column 3, row 0.
    const SDL_Rect dst{16 + (i % 8) * cellPx_, 150 + (i / 8 % 10) * cellPx_, cellPx_, cellPx_};
    SDL_SetTextureAlphaMod(scaled_, i % 5 == 0 ? 150 : 255);
    SDL_RenderCopy(renderer_, scaled_, nullptr, &dst);
  }
  const SDL_Rect psrc{particleRect_[0], particleRect_[1], particleRect_[2], particleRect_[3]};
  for (std::size_t i = 0; i < load.particlePx.size(); ++i) {
    const int px = load.particlePx[i];
    const SDL_Rect dst{static_cast<int>(40 + (i * 37) % 440), static_cast<int>(250 + (i * 53) % 450), px, px};
    SDL_RenderCopy(renderer_, particle_, &psrc, &dst);
  }
  if (dimAlpha > 0) {
    // The draw blend mode is the renderer's own state, so it is put back for whoever fills next.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 13, 16, 32, static_cast<Uint8>(std::min(dimAlpha, 255)));
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  SDL_RenderPresent(renderer_);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank, counted from 1: ten values at 0.95 give ceil(9.5) = 10, so index 9; a rank of 0
  // reads the first value.
  const std::size_t at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::min(at == 0 ? 0 : at - 1, values.size() - 1)];
}

}  // namespace bench
