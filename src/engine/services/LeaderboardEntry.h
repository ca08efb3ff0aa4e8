// One line of a leaderboard: the score, who made it and the day it was made (YYYY-MM-DD).
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct LeaderboardEntry {
  std::int64_t score = 0;
  std::string player;
  std::string date;
  bool operator==(const LeaderboardEntry&) const = default;
};

}  // namespace engine
