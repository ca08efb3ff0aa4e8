/*
 * Loads the piece rows and score bands from JSON, then checks them as a whole and throws with the
 * name of the offending piece or band. The table is filled before the checks, so after an
 * exception it holds the refused data.
 */
#include "game/pieces/PattemTableObj.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace octile {

void from_json(const nlohmann::json& j, PattemTableObj& table) {
  table.listPattemsInfor = j.at("listPattemsInfor").get<std::vector<PattemInfor>>();
  table.levelData = j.at("levelData").get<std::vector<LevelData>>();

  std::set<Types> seen;
  for (const PattemInfor& row : table.listPattemsInfor) {
    const std::string name(TypeName(row.type));
    if (!seen.insert(row.type).second) throw std::invalid_argument("piece " + name + " is listed twice");
    if (std::find(row.grid.begin(), row.grid.end(), true) == row.grid.end())
      throw std::invalid_argument("piece " + name + " has no cell");
  }
  for (const LevelData& band : table.levelData) {
    const std::string name(LevelName(band.level));
    // Fewer weights than pieces are accepted, say 5 for 7 pieces; only a surplus is refused.
    if (band.weight.size() > table.listPattemsInfor.size())
      throw std::invalid_argument("band " + name + " has more weights than there are pieces");
    // A weight of zero passes.
    if (std::any_of(band.weight.begin(), band.weight.end(), [](int w) { return w < 0; }))
      throw std::invalid_argument("band " + name + " has a negative weight");
  }
}

}  // namespace octile
