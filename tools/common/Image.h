// A straight-alpha float RGBA picture, read from and written to PNG through libpng.
#pragma once

#include <string>
#include <vector>

#include "common/Rgba.h"

namespace tools {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Copies `source` with its top-left corner at (x, y); pixels falling outside are dropped.
  void Blit(const Image& source, int x, int y);

  // Loads a PNG of any colour type and depth. On failure returns false and says why.
  bool Load(const std::string& path, std::string& error);
  // Writes a PNG, replacing an existing file; channels are clamped to [0, 1] and rounded
  // to 8 bits. On failure returns false and says why.
  bool SavePng(const std::string& path, std::string& error) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace tools
