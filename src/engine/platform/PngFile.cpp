/*
 * Describes the pixels in a png_image and has libpng's simplified API write the whole file in one
 * call.
 */
#include "engine/platform/PngFile.h"

#include <png.h>

#include <cstring>

namespace engine::PngFile {

bool WriteRgba(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // The first 0 keeps samples as 8-bit; the second means tightly packed rows.
  if (!png_image_write_to_file(&png, path.string().c_str(), 0, rgba, 0, nullptr)) {
    error = png.message;
    return false;
  }
  return true;
}

}  // namespace engine::PngFile
