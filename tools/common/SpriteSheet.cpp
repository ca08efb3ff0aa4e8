// Sheet packing (one row) and its JSON rect list.
#include "common/SpriteSheet.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>

namespace tools {

bool SpriteSheet::Write(const std::string& dir, const std::string& name, std::string& error) const {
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
    nlohmann::ordered_json rect = {
        {"name", sprite.name}, {"x", x}, {"y", 0}, {"w", sprite.image.Width()}, {"h", sprite.image.Height()}};
    if (sprite.border) rect["border"] = *sprite.border;
    if (sprite.pivot) rect["pivot"] = *sprite.pivot;
    rects.push_back(rect);
    x += sprite.image.Width();
  }
  const std::filesystem::path base = std::filesystem::path(dir) / name;
  if (!sheet.SavePng(base.string() + ".png", error)) return false;

  // One rect a line, so a sheet's JSON reads (and diffs) like a table.
  std::ofstream out(base.string() + ".json", std::ios::trunc);
  // Nine significant digits: whole numbers stay whole, fractions keep float precision.
  out << "{\n  \"tile\": " << tile_ << ",\n  \"pixelsPerUnit\": " << std::setprecision(9) << pixelsPerUnit_
      << ",\n  \"sprites\": [\n";
  for (size_t i = 0; i < rects.size(); ++i) {
    out << "    " << rects[i].dump() << (i + 1 < rects.size() ? ",\n" : "\n");
  }
  out << "  ]\n}\n";
  if (!out) {
    error = "cannot write '" + base.string() + ".json'";
    return false;
  }
  return true;
}

}  // namespace tools
