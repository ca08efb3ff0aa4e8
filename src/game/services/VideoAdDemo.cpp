/*
 * Starts the video ad service and puts a readiness check before each video, logging a line when
 * the zone has nothing to show. Banners instead wait in a routine until the service is
 * initialised.
 */
#include "game/services/VideoAdDemo.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/VideoAdService.h"

namespace octile {

engine::VideoAdService& VideoAdDemo::Service() { return engine::App::Current().services().videoAds(); }

void VideoAdDemo::Start() { Service().Initialize(gameID, testMode); }

void VideoAdDemo::ShowBanner() { StartRoutine(ShowBannerWhenReady()); }

// Checks again every kBannerRetry seconds with no upper limit, while the caller of ShowBanner
// carries on at once.
engine::Routine VideoAdDemo::ShowBannerWhenReady() {
  while (!Service().IsInitialized()) co_await engine::WaitSeconds(kBannerRetry);
  Service().SetBannerBottomCenter();
  Service().ShowBanner(placementId);
}

void VideoAdDemo::HideBanner() { Service().HideBanner(); }

void VideoAdDemo::ShowInterstitial(const std::string& zone) {
  // The empty callback means that nothing here learns how a plain video ended.
  if (IsVideoReady(zone)) Service().Show(zone, {});
  else engine::Log::Line("Interstitial or video \"" + zone + "\" is not ready");
}

bool VideoAdDemo::IsVideoReady(const std::string& zone) const { return Service().IsReady(zone); }

void VideoAdDemo::ShowRewardedVideo(const std::string& zone) {
  if (!IsRewardedVideoReady(zone)) {
    engine::Log::Line("Rewarded video \"" + zone + "\" is not ready");
    return;
  }
  // The result comes back through the callback, so the caller returns without knowing whether the
  // video was finished, skipped or failed.
  Service().Show(zone, [this](engine::ShowResult result) { AdCallbackhandler(result); });
}

void VideoAdDemo::AdCallbackhandler(engine::ShowResult result) {
  switch (result) {
    case engine::ShowResult::Failed: engine::Log::Line("I swear this has never happened to me before"); break;
    case engine::ShowResult::Skipped: engine::Log::Line("Ad skipped. Son, I am dissapointed in you"); break;
    case engine::ShowResult::Finished: engine::Log::Line("Ad Finished. Rewarding player..."); break;
  }
}

}  // namespace octile
