/*
 * Reads one piece row from JSON, a kind name and a drawn grid, and throws when a key is missing or
 * a value is not acceptable.
 */
#include "game/pieces/PattemInfor.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace octile {

void from_json(const nlohmann::json& j, PattemInfor& row) {
  const auto name = j.at("type").get<std::string>();
  const auto type = TypeFromName(name);
  if (!type) throw std::invalid_argument("unknown piece kind \"" + name + "\"");
  row.type = *type;
  const auto lines = j.at("grid").get<std::vector<std::string>>();
  row.grid.clear();
  // Written top row first; stored bottom row first.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->size() != kPattemFrameWidth)
      throw std::invalid_argument("piece " + name + ": grid row \"" + *line + "\" is not 5 wide");
    for (char cell : *line) {
      if (cell != '#' && cell != '.')
        throw std::invalid_argument("piece " + name + ": grid row \"" + *line + "\" holds other than '#' and '.'");
      // The lines "#...." over "##..." give 1,1,0,0,0 and then 1,0,0,0,0, so the cell at row r,
      // column c is flag r * 5 + c.
      row.grid.push_back(cell == '#');
    }
  }
}

}  // namespace octile
