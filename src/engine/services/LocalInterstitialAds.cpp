#include "engine/services/LocalInterstitialAds.h"

#include "engine/services/ServiceContext.h"

namespace engine {

LocalInterstitialAds::LocalInterstitialAds(ServiceContext& context, bool fill)
    : bannerFill(fill),
      interstitialFill(fill),
      rewardedFill(fill),
      context_(context),
      rewarded_(context, *this, LocalAd::Kind::RewardedVideo) {}

LocalInterstitialAds::~LocalInterstitialAds() { context_.queue.Cancel(this); }

void LocalInterstitialAds::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  // No mediation adapters here, only the local one when it fills.
  std::vector<AdapterStatus> adapters;
  if (bannerFill || interstitialFill) adapters.push_back({"LocalTestAds", true});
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

void LocalInterstitialAds::CloseOpen() {
  if (open_) open_->Close();
}

}  // namespace engine
