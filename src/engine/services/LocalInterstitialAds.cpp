/*
 * Hands out local ads that keep a reference to this service, read its fill flags on Load and
 * record the open one in it, so the service must outlive the banners and interstitials it creates.
 * Ad units are ignored: an ad's kind alone decides which flag it reads.
 */
#include "engine/services/LocalInterstitialAds.h"

#include "engine/services/ServiceContext.h"

namespace engine {

// rewarded_ gets *this before construction is done, which works because LocalAd's constructor just
// stores the reference.
LocalInterstitialAds::LocalInterstitialAds(ServiceContext& context, bool fill)
    : bannerFill(fill), interstitialFill(fill), rewardedFill(fill), context_(context),
      rewarded_(context, *this, LocalAd::Kind::RewardedVideo) {}

LocalInterstitialAds::~LocalInterstitialAds() { context_.queue.Cancel(this); }

void LocalInterstitialAds::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  // The one adapter here is the local one, ready only when something fills.
  std::vector<AdapterStatus> adapters{{"LocalAds", bannerFill || interstitialFill || rewardedFill}};
  context_.queue.Post(this, [done = std::move(done), adapters = std::move(adapters)] {
    if (done) done(adapters);
  });
}

std::unique_ptr<Ad> LocalInterstitialAds::CreateBanner(const std::string& /*adUnit*/) {
  return std::make_unique<LocalAd>(context_, *this, LocalAd::Kind::Banner);
}

std::unique_ptr<Ad> LocalInterstitialAds::CreateInterstitial(const std::string& /*adUnit*/) {
  return std::make_unique<LocalAd>(context_, *this, LocalAd::Kind::Interstitial);
}

}  // namespace engine
