// A games service: the local player's sign-in, scores reported to leaderboards, the leaderboard
// screen. Answers come through the service queue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class GamesService {
 public:
  virtual ~GamesService() = default;

  // Makes it the platform's active social platform.
  virtual void Activate() = 0;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                           std::function<void(bool success)> done) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
  virtual void SignOut() = 0;
};

}  // namespace engine
