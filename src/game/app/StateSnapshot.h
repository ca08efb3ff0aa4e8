// The game's fields of the state snapshot that scripts and tests read (see the scripting notes).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace octile {

void FillStateSnapshot(nlohmann::json& j);

}  // namespace octile
