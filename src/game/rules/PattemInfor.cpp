#include "game/rules/PattemInfor.h"

#include <string>

#include "engine/base/Json.h"

#include "engine/base/Quote.h"

namespace octile {

void from_json(const nlohmann::json& j, PattemInfor& row) {
  const auto name = j.at("type").get<std::string>();
  const auto type = TypeFromName(name);
  if (!type) throw nlohmann::json::other_error::create(501, "unknown piece kind " + engine::Quote(name, '"'), &j);
  row.type = *type;
  const nlohmann::json& grid = j.at("grid");
  const auto lines = grid.get<std::vector<std::string>>();
  row.grid.clear();
  // Written top row first; stored bottom row first.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->size() != kPattemFrameWidth)
      throw nlohmann::json::other_error::create(501, "grid row " + engine::Quote(*line, '"') + " is not 5 wide", &grid);
    for (char cell : *line) {
      if (cell != '#' && cell != '.')
        throw nlohmann::json::other_error::create(
            501, "grid row " + engine::Quote(*line, '"') + " holds other than '#' and '.'", &grid);
      row.grid.push_back(cell == '#');
    }
  }
}

}  // namespace octile
