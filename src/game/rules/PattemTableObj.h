// The piece table asset: the shape of every kind and the score bands that weigh them.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/rules/LevelData.h"
#include "game/rules/PattemInfor.h"

namespace octile {

struct PattemTableObj {
  std::vector<PattemInfor> listPattemsInfor;
  // Searched in order; each band's weights run parallel to listPattemsInfor.
  std::vector<LevelData> levelData;
};

// {"listPattemsInfor": [...], "levelData": [...]}. Throws std::invalid_argument when a kind
// repeats, a shape has no cell, or a band's weights are negative or outnumber the shapes.
void from_json(const nlohmann::json& j, PattemTableObj& table);

}  // namespace octile
