// PNG input and output of float pictures through libpng's simplified API, 8-bit RGBA.
#include "common/Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tools {
namespace {

// Converts between float pixels and the packed 8-bit RGBA rows that libpng reads and writes. Load
// and SavePng each start from a fresh NewPngImage and go through a byte buffer of four bytes per
// pixel; ToByte does the clamping and rounding on the way out. Blit works on the float pixels
// alone.
std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// libpng's simplified API expects the struct zeroed and its version set before the first call.
png_image NewPngImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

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
  png_image png = NewPngImage();
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = "cannot read image '" + path + "': " + png.message;
    return false;
  }
  // The format must be set between the two read calls: the first fills in the size from the
  // header, and this choice then fixes the buffer size and byte layout.
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // 16-bit samples are sRGB like 8-bit ones, not linear
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
    error = "cannot read image '" + path + "': " + png.message;
    return false;
  }
  // The members change only once decoding has succeeded, so a failed load leaves the old picture
  // intact.
  width_ = static_cast<int>(png.width);
  height_ = static_cast<int>(png.height);
  pixels_.resize(static_cast<size_t>(width_) * height_);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const std::uint8_t* p = &bytes[i * 4];
    // Byte 128 becomes about 0.502 and rounds back to 128 on saving, so an untouched picture keeps
    // its values.
    pixels_[i] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  return true;
}

bool Image::SavePng(const std::string& path, std::string& error) const {
  std::vector<std::uint8_t> bytes(pixels_.size() * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Rgba& c = pixels_[i];
    std::uint8_t* p = &bytes[i * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
  }
  png_image png = NewPngImage();
  png.width = static_cast<png_uint_32>(width_);
  png.height = static_cast<png_uint_32>(height_);
  png.format = PNG_FORMAT_RGBA;
  // The zeros mean no conversion to 8 bits, as the data already is, and rows packed without gaps.
  if (!png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr)) {
    error = "cannot write '" + path + "': " + png.message;
    return false;
  }
  return true;
}

}  // namespace tools
