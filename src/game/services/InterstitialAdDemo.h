// Drives the interstitial-ad service: loads its banner and interstitials, paces the game's
// interstitial requests between the two ad services and falls back from one to the other.
// One instance per application, kept across scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/SingleInstance.h"

namespace engine {
class Ad;
class InterstitialAdService;
}  // namespace engine

namespace octile {

class InterstitialAdDemo : public engine::SingleInstance<InterstitialAdDemo> {
 public:
  static constexpr int kVideoEvery = 10;  // every tenth request prefers the video service
  static constexpr const char* kVideoZone = "video";

  struct ShownAd {
    std::string kind;  // "interstitial" or "video"
    int request;       // the value of `round` it answered
  };

  // Scene data: the service's ad units.
  std::string bannerAdUnit;
  std::string interstitialAdUnit;
  std::string rewardedVideoAdUnit;

  std::shared_ptr<engine::Ad> bannerView;
  std::shared_ptr<engine::Ad> interstitial;
  engine::Ad* rewardBasedVideo = nullptr;
  int round = 0;  // interstitial requests this run
  // What the requests showed, in order.
  std::vector<ShownAd> shownAds;

  // A second one destroys its own object; the first keeps its object across loads.
  // Initialises the service and loads the banner and the first interstitial a second later.
  void Start() override;
  // The banner goes down in the background and comes back 3.5 s after the return.
  void OnApplicationPause(bool paused) override;

  // One interstitial request, paced.
  void ShowInterstitial();
  // The interstitial if one is loaded, else the video service's video if ready, else nothing.
  void ShowInterstitialNow();
  void RequestBanner();
  void RequestInterstitial();

  void HandleAdLoaded();
  void HandleAdFailedToLoad();
  void HandleInterstitialClosed();
  void HandleRewardBasedVideoClosed();

 private:
  void OnInstanceDestroy() override;
  engine::InterstitialAdService& Service() const;
  void ShowVideo();
  engine::Routine RequestAdsLater();
  engine::Routine ShowBannerLater();

  engine::RoutineHandle bannerReturn{};
};

}  // namespace octile
