// The games service of this machine: the local player (the OS user) signs in, scores go into a
// local leaderboard file beside the preferences, and the game's view shows it.
#pragma once

#include <string>
#include <string_view>

#include "engine/services/GamesService.h"
#include "engine/services/LocalLeaderboard.h"

namespace engine {

struct ServiceContext;

class LocalGamesService : public GamesService {
 public:
  LocalGamesService(ServiceContext& context, const std::filesystem::path& dataDir, std::string player);
  ~LocalGamesService() override;

  // The OS user's name as DisplayName gives it.
  static std::string LocalPlayerName();
  // A name fit to show and store: control characters dropped, at most 24 bytes (whole UTF-8
  // characters), "Player" when nothing is left.
  static std::string DisplayName(std::string_view raw);
  // Today in the local calendar, YYYY-MM-DD.
  static std::string Today();

  void Activate() override {}
  void Authenticate(std::function<void(bool)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;
  void SignOut() override { authenticated_ = false; }

  LocalLeaderboard& leaderboard() { return leaderboard_; }

 private:
  void Answer(std::function<void(bool)> done, bool success);

  ServiceContext& context_;
  LocalLeaderboard leaderboard_;
  std::string player_;
  bool authenticated_ = false;
};

}  // namespace engine
