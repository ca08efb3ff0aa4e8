// The outside services the game talks to, one provider each, and the queue that delivers their
// answers on the main thread. The App owns it; which providers run is chosen at start.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/ServiceContext.h"

namespace engine {

class AdView;
class AnalyticsService;
class GamesService;
class InterstitialAdService;
class LeaderboardView;
class VideoAdService;

// None: the desktop has no ad network, nothing ever fills. Test: every ad fills and shows as a
// test card and strip through the game's ad view.
enum class AdProvider { None, Test };
// Local: the OS user signs in, scores go to a local leaderboard. Failing: nothing can be reached,
// sign-in and reports fail and the analytics check answers "unavailable".
enum class GamesProvider { Local, Failing };

class Services {
 public:
  // `player` names the local player; empty: the OS user.
  Services(AdProvider ads, GamesProvider games, const std::filesystem::path& dataDir, const std::string& player = "");
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Called by the App at the start of every frame.
  void Deliver() { context_.queue.Deliver(); }

  // The game's views; null when it has none (or its view goes).
  void SetAdView(AdView* view) { context_.adView = view; }
  void SetLeaderboardView(LeaderboardView* view) { context_.leaderboardView = view; }

  InterstitialAdService& interstitialAds() { return *interstitialAds_; }
  VideoAdService& videoAds() { return *videoAds_; }
  GamesService& games() { return *games_; }
  AnalyticsService& analytics() { return *analytics_; }

 private:
  ServiceContext context_;
  std::unique_ptr<InterstitialAdService> interstitialAds_;
  std::unique_ptr<VideoAdService> videoAds_;
  std::unique_ptr<GamesService> games_;
  std::unique_ptr<AnalyticsService> analytics_;
};

}  // namespace engine
