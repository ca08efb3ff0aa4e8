// Writes a sprite sheet as NAME.png (sprites side by side, left to right) and NAME.json:
// {"tile": T, "pixelsPerUnit": P, "sprites": [{"name", "x", "y", "w", "h"[, "border"][, "pivot"]}...]}
// with the rects in order; "border" is [left, top, right, bottom] in pixels for 9-slicing,
// "pivot" the anchor point as fractions of the rect ((0, 0) bottom-left, default centre).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/Image.h"

namespace tools {

struct SheetSprite {
  std::string name;
  Image image;
  std::optional<std::array<int, 4>> border = std::nullopt;
  std::optional<std::array<double, 2>> pivot = std::nullopt;
};

class SpriteSheet {
 public:
  SpriteSheet(int tile, double pixelsPerUnit) : tile_(tile), pixelsPerUnit_(pixelsPerUnit) {}

  void Add(SheetSprite sprite) { sprites_.push_back(std::move(sprite)); }

  // Writes DIR/NAME.png and DIR/NAME.json; on failure returns false and says why.
  bool Write(const std::string& dir, const std::string& name, std::string& error) const;

 private:
  int tile_;
  double pixelsPerUnit_;
  std::vector<SheetSprite> sprites_;
};

}  // namespace tools
