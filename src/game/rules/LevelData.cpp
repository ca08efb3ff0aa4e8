#include "game/rules/LevelData.h"

#include <array>
#include <string>

#include "engine/base/Json.h"

#include "engine/base/Quote.h"

namespace octile {

namespace {
constexpr std::array<std::string_view, 9> kLevelNames = {"Level_1", "Level_2", "Level_3", "Level_4", "Level_5",
                                                         "Level_6", "Level_7", "Level_8", "Level_9"};
}  // namespace

std::string_view LevelName(Level level) { return kLevelNames.at(static_cast<std::size_t>(level)); }

std::optional<Level> LevelFromName(std::string_view name) {
  for (std::size_t i = 0; i < kLevelNames.size(); ++i)
    if (kLevelNames[i] == name) return static_cast<Level>(i);
  return std::nullopt;
}

void from_json(const nlohmann::json& j, LevelData& band) {
  const auto name = j.at("level").get<std::string>();
  const auto level = LevelFromName(name);
  if (!level) throw nlohmann::json::other_error::create(501, "unknown score band " + engine::Quote(name, '"'), &j);
  band.level = *level;
  band.Score = j.at("Score").get<std::int32_t>();
  band.weight = j.at("weight").get<std::vector<std::int32_t>>();
}

}  // namespace octile
