// The interstitial-ad service on a machine without an ad network. By default nothing fills:
// banners and interstitials fail to load and the game shows no ad. With fill switched on (tests,
// --ads test) ads load on the next frame and show through the game's ad view.
#pragma once

#include <memory>

#include "engine/services/InterstitialAdService.h"
#include "engine/services/LocalAd.h"

namespace engine {

struct ServiceContext;

class LocalInterstitialAds : public InterstitialAdService {
 public:
  explicit LocalInterstitialAds(ServiceContext& context, bool fill = false);
  ~LocalInterstitialAds() override;

  void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
  std::unique_ptr<Ad> CreateBanner(const std::string& adUnit) override;
  std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnit) override;
  Ad& RewardedVideo(const std::string& /*adUnit*/) override { return rewarded_; }

  // Whether loads from now on succeed, by kind.
  bool bannerFill;
  bool interstitialFill;
  bool rewardedFill;

  // The full-screen ad open now, or null.
  LocalAd* open() const { return open_; }

 private:
  friend class LocalAd;
  ServiceContext& context_;
  LocalAd rewarded_;
  LocalAd* open_ = nullptr;
};

}  // namespace engine
