// Pixels in memory (RGBA, 8 bits a channel, from the top-left): code-made textures and the
// sheet authoring tool, which reads, writes and encodes them as PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Image {
 public:
  Image(int width, int height, Color fill = Color::Clear());

  int width() const { return width_; }
  int height() const { return height_; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Four bytes a pixel, R G B A, rows from the top.
  const std::uint8_t* data() const { return pixels_.data(); }
  std::uint8_t* data() { return pixels_.data(); }

  // Any PNG, as RGBA. Nothing when the file is missing, not a regular file, empty, not a PNG,
  // cut, damaged or too large to decode; `error` then names the file and says why.
  static std::optional<Image> LoadPNG(const std::filesystem::path& path);
  static std::optional<Image> LoadPNG(const std::filesystem::path& path, std::string& error);
  // The same from a file's bytes; `error` says why without a file name.
  static std::optional<Image> DecodePNG(std::string_view bytes, std::string& error);
  // Replaces an existing file. On failure returns false; `error` says why.
  bool SavePNG(const std::filesystem::path& path) const;
  bool SavePNG(const std::filesystem::path& path, std::string& error) const;

 private:
  std::size_t Offset(int x, int y) const;

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
