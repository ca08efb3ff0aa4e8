// One score band of the piece table: the scores below `Score` draw kinds with `weight`.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace octile {

enum class Level : std::int32_t {
  Level_1 = 0,
  Level_2,
  Level_3,
  Level_4,
  Level_5,
  Level_6,
  Level_7,
  Level_8,
  Level_9,
};

std::string_view LevelName(Level level);
std::optional<Level> LevelFromName(std::string_view name);

struct LevelData {
  Level level = Level::Level_1;
  std::int32_t Score = 0;
  // Weight k belongs to row k of the shape table.
  std::vector<std::int32_t> weight;
};

// {"level": "Level_1", "Score": 20, "weight": [...]}. Throws std::invalid_argument on an
// unknown level name.
void from_json(const nlohmann::json& j, LevelData& band);

}  // namespace octile
