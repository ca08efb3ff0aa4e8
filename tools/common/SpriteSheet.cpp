// Sheet packing (one row) and its JSON rect list.
#include "common/SpriteSheet.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace tools {

bool SpriteSheet::Write(const std::string& dir, const std::string& name,
                        std::string& error) const {
  int width = 0;
  int height = 0;
  for (const SheetSprite& sprite : sprites_) {
    width += sprite.image.Width();
    height = std::max(height, sprite.image.Height());
  }
  Image sheet(width, height);
  nlohmann::ordered_json rects = nlohmann::ordered_json::array();
  int x = 0;
  for (const SheetSprite& sprite : sprites_) {
    sheet.Blit(sprite.image, x, 0);
    nlohmann::ordered_json rect = {{"name", sprite.name}, {"x", x}, {"y", 0},
                                   {"w", sprite.image.Width()}, {"h", sprite.image.Height()}};
    if (sprite.border) rect["border"] = *sprite.border;
    rects.push_back(rect);
    x += sprite.image.Width();
  }
  const std::filesystem::path base = std::filesystem::path(dir) / name;
  if (!sheet.SavePng(base.string() + ".png", error)) return false;

  const nlohmann::ordered_json json = {
      {"tile", tile_}, {"pixelsPerUnit", pixelsPerUnit_}, {"sprites", rects}};
  std::ofstream out(base.string() + ".json", std::ios::trunc);
  out << json.dump(2) << '\n';
  if (!out) {
    error = "cannot write '" + base.string() + ".json'";
    return false;
  }
  return true;
}

}  // namespace tools
