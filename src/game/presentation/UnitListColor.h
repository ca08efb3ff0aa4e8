// One colour theme: fifteen colours, in the order the theme asset lists them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace octile {

struct UnitListColor {
  engine::Color left0, left1, left23, left67, lineSide, lineCenter, player, playerCenter, star, left, front, top,
      center0, center23, bottom;
};

// An object of the fifteen names, each "#rrggbb" or "#rrggbbaa"; throws on a missing name or a
// malformed colour, naming it.
void from_json(const nlohmann::json& j, UnitListColor& theme);

}  // namespace octile
