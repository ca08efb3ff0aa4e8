// The yardstick of the frame benchmarks: what one frame of the game drew (its sprites and each
// live particle's size), counted from the running scenes, and a bare SDL_Renderer loop that
// draws as many sprites the way a hand-written loop on the software renderer would: a block
// tile scaled to a board cell once and copied 1:1 for each sprite, every fifth one translucent,
// the particle sprite at each particle's size, then the present.
#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class App;
class Drawable;
class Sprite;
}  // namespace engine

namespace bench {

struct FrameLoad {
  int sprites = 0;              // drawables other than particle emitters
  std::vector<int> particlePx;  // each live particle's drawn size in pixels
};

// What the running scenes draw now; `cellPx` turns particle sizes (world units) into pixels.
FrameLoad CountLoad(engine::App& app, float cellPx);

class BareSdlLoop {
 public:
  BareSdlLoop(SDL_Renderer* renderer, const engine::Sprite& tile, const engine::Sprite& particle, int cellPx);
  ~BareSdlLoop();
  BareSdlLoop(const BareSdlLoop&) = delete;
  BareSdlLoop& operator=(const BareSdlLoop&) = delete;

  // Draws and presents one frame of `load`; its wall time in milliseconds. A `dimAlpha` above
  // zero lays a translucent fill over the whole output before the present, as a panel's
  // backdrop fading in would: the least such a frame costs on the renderer.
  double Frame(const FrameLoad& load, int dimAlpha = 0);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* scaled_;
  SDL_Texture* particle_;
  int particleRect_[4];
  int cellPx_;
};

// The p-th fraction (0..1) of `values`, by rank; 0 when empty.
double Percentile(std::vector<double> values, double p);

}  // namespace bench
