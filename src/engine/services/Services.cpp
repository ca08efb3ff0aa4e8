/*
 * Builds one provider of each kind, with context_ shared by reference among them. The two ad
 * services take their fill from the ad choice; a failing games choice also makes analytics answer
 * unavailable.
 */
#include "engine/services/Services.h"

#include "engine/services/FailingGamesService.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalInterstitialAds.h"
#include "engine/services/LocalVideoAds.h"

namespace engine {

Services::Services(AdProvider ads, GamesProvider games, const std::filesystem::path& dataDir,
                   const std::string& player) {
  const bool fill = ads == AdProvider::Test;
  interstitialAds_ = std::make_unique<LocalInterstitialAds>(context_, fill);
  videoAds_ = std::make_unique<LocalVideoAds>(context_, fill);
  if (games == GamesProvider::Failing) {
    games_ = std::make_unique<FailingGamesService>(context_);
    analytics_ = std::make_unique<LocalAnalytics>(context_, DependencyStatus::UnavailableOther);
  } else {
    games_ = std::make_unique<LocalGamesService>(context_, dataDir,
                                                 player.empty() ? LocalGamesService::LocalPlayerName() : player);
    analytics_ = std::make_unique<LocalAnalytics>(context_);
  }
}

// Defined here, where the service types behind the unique_ptrs are complete. context_ is declared
// first and so destroyed last, which the providers' destructors need to cancel in its queue.
Services::~Services() = default;

}  // namespace engine
