#include "game/rules/PattemTableObj.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/base/Json.h"

namespace octile {

void from_json(const nlohmann::json& j, PattemTableObj& table) {
  table.listPattemsInfor = j.at("listPattemsInfor").get<std::vector<PattemInfor>>();
  table.levelData = j.at("levelData").get<std::vector<LevelData>>();

  // Each fault names the entry it is in.
  const auto refuse = [&j](const char* list, std::size_t i, const std::string& problem) {
    throw nlohmann::json::other_error::create(501, problem, &j.at(list).at(i));
  };
  std::set<Types> seen;
  for (std::size_t i = 0; i < table.listPattemsInfor.size(); ++i) {
    const PattemInfor& row = table.listPattemsInfor[i];
    const std::string name(TypeName(row.type));
    if (!seen.insert(row.type).second) refuse("listPattemsInfor", i, "piece " + name + " is listed twice");
    if (std::find(row.grid.begin(), row.grid.end(), true) == row.grid.end())
      refuse("listPattemsInfor", i, "piece " + name + " has no cell");
  }
  for (std::size_t i = 0; i < table.levelData.size(); ++i) {
    const LevelData& band = table.levelData[i];
    const std::string name(LevelName(band.level));
    if (band.weight.size() > table.listPattemsInfor.size())
      refuse("levelData", i, "band " + name + " has more weights than there are pieces");
    if (std::any_of(band.weight.begin(), band.weight.end(), [](int w) { return w < 0; }))
      refuse("levelData", i, "band " + name + " has a negative weight");
  }
}

}  // namespace octile
