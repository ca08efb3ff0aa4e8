#include "engine/render/Image.h"

#include <png.h>

#include <cassert>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/base/RegularFile.h"
#include "engine/platform/PngFile.h"
#include "engine/render/RenderTypes.h"

namespace engine {

namespace {

// A forged header must not make us allocate gigabytes: larger pictures are refused before any
// pixel is allocated. No asset comes near either bound.
constexpr png_uint_32 kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;  // 256 MiB of RGBA
// Compressed, the largest picture allowed is far smaller than this.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Whether every chunk fits in the file. libpng allocates a chunk's claimed length before it reads
// the chunk: a forged length in a file of a hundred bytes would cost it gigabytes.
bool ChunksFit(std::string_view bytes) {
  constexpr std::size_t kSignature = 8, kFraming = 12;  // length, type, checksum
  auto at = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[i])}; };
  for (std::size_t pos = kSignature; pos + 8 <= bytes.size();) {
    const std::uint32_t length = at(pos) << 24 | at(pos + 1) << 16 | at(pos + 2) << 8 | at(pos + 3);
    if (length > bytes.size() - pos - 8 || bytes.size() - pos - 8 - length < 4) return false;
    if (bytes.substr(pos + 4, 4) == "IEND") break;
    pos += kFraming + length;
  }
  return true;
}

// libpng's state between the header and the last row, freed on every way out.
class PngImage {
 public:
  PngImage() {
    std::memset(&image_, 0, sizeof image_);
    image_.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  png_image* operator->() { return &image_; }
  png_image* get() { return &image_; }

 private:
  png_image image_;
};

}  // namespace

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
  std::string error;
  return LoadPNG(path, error);
}

std::optional<Image> Image::LoadPNG(const std::filesystem::path& path, std::string& error) {
  const std::optional<std::string> bytes = RegularFile::ReadAsset(path, kMaxFileBytes, error);
  if (!bytes) return std::nullopt;
  std::optional<Image> image = DecodePNG(*bytes, error);
  if (!image) error = path.string() + ": " + error;
  return image;
}

std::optional<Image> Image::DecodePNG(std::string_view bytes, std::string& error) {
  if (!ChunksFit(bytes)) {
    error = "a chunk claims more bytes than the file holds";
    return std::nullopt;
  }
  PngImage png;
  if (!png_image_begin_read_from_memory(png.get(), bytes.data(), bytes.size())) {
    error = png->message;
    return std::nullopt;
  }
  const png_uint_32 w = png->width, h = png->height;
  if (w > kMaxSide || h > kMaxSide || std::uint64_t{w} * h > kMaxPixels) {
    error = std::to_string(w) + " x " + std::to_string(h) + " pixels is too large (at most " +
            std::to_string(kMaxSide) + " a side and " + std::to_string(kMaxPixels) + " in all)";
    return std::nullopt;
  }
  png->format = PNG_FORMAT_RGBA;
  // Without a gAMA or sRGB chunk libpng takes 16-bit samples for linear light; ours are sRGB
  // like the 8-bit ones, so 16-bit files only lose their low bytes.
  png->flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image img(static_cast<int>(w), static_cast<int>(h));
  if (!png_image_finish_read(png.get(), nullptr, img.pixels_.data(), 0, nullptr)) {
    error = png->message;
    return std::nullopt;
  }
  return img;
}

bool Image::SavePNG(const std::filesystem::path& path) const {
  std::string error;
  return SavePNG(path, error);
}

bool Image::SavePNG(const std::filesystem::path& path, std::string& error) const {
  return PngFile::WriteRgba(path, width_, height_, pixels_.data(), error);
}

}  // namespace engine
