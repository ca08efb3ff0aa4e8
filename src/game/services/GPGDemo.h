// The games service glue: sign-in at start for players who signed in before, the score report
// and the leaderboard screen, and the analytics start-up check. One instance per application,
// kept across scene loads.
#pragma once

#include "engine/app/SingleInstance.h"

namespace engine {
class GamesService;
}

namespace octile {

class GPGDemo : public engine::SingleInstance<GPGDemo> {
 public:
  static constexpr const char* kInstalledKey = "INSTALLED";

  // A second one destroys its own object; the first keeps its object across loads.
  // Signs in after 0.5 s when the player has signed in on an earlier run.
  void Start() override;

  engine::Routine InitGameService();
  void DoInitAnalytics();
  void InitPlayServices();
  void LogIn();
  void OnAddScoreToLeaderBoard(int score);
  void OnShowLeaderBoard(int score);
  // For a leaderboard button: reports the larger of the score and the best score, then shows.
  void ShowLeaderboardUI();
  void OnLogOut();
  // From a leaderboard request that has to sign in first until the leaderboard shows (or the
  // request ends without it): the button shows it is at work.
  bool signingIn() const { return signingIn_; }

 private:
  static engine::GamesService& Service();
  engine::Routine DoShowLeaderBoard(int score);

  int installedPlayService = 0;
  bool signingIn_ = false;
};

}  // namespace octile
