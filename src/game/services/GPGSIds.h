// The games service's identifiers; set from scene data when the game scene is built.
#pragma once

#include <string>

namespace octile {

class GPGSIds {
 public:
  GPGSIds() = delete;
  static inline std::string leaderboard_top_player = "octile_top_player";
};

}  // namespace octile
