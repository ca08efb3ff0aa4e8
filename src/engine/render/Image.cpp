#include "engine/render/Image.h"

#include <cassert>
#include <cstring>

#include "engine/platform/SdlHandles.h"
#include "engine/render/RenderTypes.h"

namespace engine {

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4) {
  assert(width >= 0 && height >= 0 && "image size must not be negative");
  if (fill == Color::Clear()) return;  // the bytes start at zero: a decoder writes over them next
  const std::uint8_t pixel[4] = {ColorByte(fill.r), ColorByte(fill.g), ColorByte(fill.b), ColorByte(fill.a)};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], pixel, 4);
}

std::size_t Image::Offset(int x, int y) const {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel out of range");
  return (static_cast<std::size_t>(y) * width_ + x) * 4;
}

Color Image::GetPixel(int x, int y) const {
  const std::uint8_t* p = &pixels_[Offset(x, y)];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetPixel(int x, int y, Color c) {
  std::uint8_t* p = &pixels_[Offset(x, y)];
  p[0] = ColorByte(c.r);
  p[1] = ColorByte(c.g);
  p[2] = ColorByte(c.b);
  p[3] = ColorByte(c.a);
}

std::optional<Image> Image::LoadPNG(const std::filesystem::path& path) {
  SurfacePtr loaded(IMG_Load(path.string().c_str()));
  if (!loaded) return std::nullopt;
  // Most pictures decode as RGBA already: no converted copy then.
  SurfacePtr converted;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
  }
  const SDL_Surface* rgba = converted ? converted.get() : loaded.get();
  Image img(rgba->w, rgba->h);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&img.pixels_[static_cast<std::size_t>(y) * rgba->w * 4],
                src + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
  return img;
}

bool Image::SavePNG(const std::filesystem::path& path) const {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32,
                                                  width_ * 4, SDL_PIXELFORMAT_RGBA32));
  return s && IMG_SavePNG(s.get(), path.string().c_str()) == 0;
}

}  // namespace engine
