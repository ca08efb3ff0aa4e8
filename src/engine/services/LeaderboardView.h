// Where the local games service shows a leaderboard; the game draws it.
#pragma once

#include <string>
#include <vector>

#include "engine/services/LeaderboardEntry.h"

namespace engine {

class LeaderboardView {
 public:
  virtual ~LeaderboardView() = default;
  // Best first; `player` is the signed-in player, whose entries stand out.
  virtual void ShowLeaderboard(const std::vector<LeaderboardEntry>& entries, const std::string& player) = 0;
};

}  // namespace engine
