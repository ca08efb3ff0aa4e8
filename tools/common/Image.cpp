// PNG input and output of float pictures through 32-bit RGBA SDL surfaces.
#include "common/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tools {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Uint8 ToByte(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Image::Blit(const Image& source, int x, int y) {
  for (int sy = 0; sy < source.height_; ++sy) {
    for (int sx = 0; sx < source.width_; ++sx) {
      const int dx = x + sx;
      const int dy = y + sy;
      if (dx >= 0 && dy >= 0 && dx < width_ && dy < height_) At(dx, dy) = source.At(sx, sy);
    }
  }
}

bool Image::Load(const std::string& path, std::string& error) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    error = "cannot read image '" + path + "': " + IMG_GetError();
    return false;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = "cannot convert image '" + path + "': " + SDL_GetError();
    return false;
  }
  width_ = rgba->w;
  height_ = rgba->h;
  pixels_.assign(static_cast<size_t>(width_) * height_, Rgba{});
  SDL_LockSurface(rgba.get());
  const auto* bytes = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < height_; ++y) {
    const Uint8* row = bytes + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < width_; ++x) {
      const Uint8* p = row + x * 4;
      At(x, y) = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
  }
  SDL_UnlockSurface(rgba.get());
  return true;
}

bool Image::SavePng(const std::string& path, std::string& error) const {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    error = std::string("cannot create a surface: ") + SDL_GetError();
    return false;
  }
  SDL_LockSurface(surface.get());
  auto* bytes = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < height_; ++y) {
    Uint8* row = bytes + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width_; ++x) {
      const Rgba& c = At(x, y);
      Uint8* p = row + x * 4;
      p[0] = ToByte(c.r);
      p[1] = ToByte(c.g);
      p[2] = ToByte(c.b);
      p[3] = ToByte(c.a);
    }
  }
  SDL_UnlockSurface(surface.get());
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    error = "cannot write '" + path + "': " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace tools
