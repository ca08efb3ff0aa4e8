// Drives the video-and-banner ad service: its start-up, its banner once it is initialised, and
// its videos when asked. No reward is ever given. One instance per application, kept across loads.
#pragma once

#include <string>

#include "engine/app/SingleInstance.h"

namespace engine {
class VideoAdService;
enum class ShowResult;
}  // namespace engine

namespace octile {

class VideoAdDemo : public engine::SingleInstance<VideoAdDemo> {
 public:
  static constexpr float kBannerRetry = 0.5f;

  // Scene data.
  std::string gameID;
  bool testMode = false;
  // The banner placement.
  const std::string placementId = "BannerAd";

  // A second one destroys its own object; the first keeps its object across loads.
  // Initialises the service with `gameID` and `testMode`.
  void Start() override;

  // Shows the banner once the service is initialised.
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial(const std::string& zone);
  // An empty zone asks for the service's default placement.
  bool IsVideoReady(const std::string& zone) const;
  void ShowRewardedVideo(const std::string& zone);
  bool IsRewardedVideoReady(const std::string& zone) const { return IsVideoReady(zone); }

 private:
  static engine::VideoAdService& Service();
  engine::Routine ShowBannerWhenReady();
  void AdCallbackhandler(engine::ShowResult result);
};

}  // namespace octile
