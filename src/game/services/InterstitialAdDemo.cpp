/*
 * Requests a banner and an interstitial a second after start, and answers the game's ad requests
 * with that interstitial or with a video from VideoAdDemo. Closing an interstitial requests the
 * next one. The banner's events choose between the two services: a loaded banner hides the video
 * service's, and a failed load asks for it instead.
 */
#include "game/services/InterstitialAdDemo.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Ad.h"
#include "engine/services/InterstitialAdService.h"
#include "game/services/VideoAdDemo.h"

namespace octile {

namespace {
constexpr float kFirstRequestDelay = 1;
constexpr float kBannerReturnDelay = 3.5f;
}  // namespace

// The closed handler captures this component, so it is removed before the component goes.
void InterstitialAdDemo::OnInstanceDestroy() {
  // The handle is the service's and outlives this component.
  if (rewardBasedVideo) rewardBasedVideo->events = {};
}

engine::InterstitialAdService& InterstitialAdDemo::Service() const {
  return engine::App::Current().services().interstitialAds();
}

void InterstitialAdDemo::Start() {
  Service().Initialize([](const std::vector<engine::InterstitialAdService::AdapterStatus>& adapters) {
    for (const auto& adapter : adapters)
      engine::Log::Line("Adapter: " + adapter.name + (adapter.ready ? " is initialized." : " not ready."));
  });
  rewardBasedVideo = &Service().RewardedVideo(rewardedVideoAdUnit);
  rewardBasedVideo->events.closed = [this] { HandleRewardBasedVideoClosed(); };
  StartRoutine(RequestAdsLater());
}

engine::Routine InterstitialAdDemo::RequestAdsLater() {
  co_await engine::WaitSeconds(kFirstRequestDelay);
  RequestBanner();
  RequestInterstitial();
}

void InterstitialAdDemo::OnApplicationPause(bool paused) {
  // Dropped on both pause and return: a new pause within 3.5 s keeps the banner down, and a
  // repeated return restarts the wait instead of adding a second one.
  StopRoutine(bannerReturn);
  if (paused) {
    if (bannerView) bannerView->Hide();
    return;
  }
  bannerReturn = StartRoutine(ShowBannerLater());
}

engine::Routine InterstitialAdDemo::ShowBannerLater() {
  co_await engine::WaitSeconds(kBannerReturnDelay);
  // Tested after the wait, so whichever banner is held by then is shown, or none.
  if (bannerView) bannerView->Show();
}

void InterstitialAdDemo::ShowInterstitial() {
  // Counts every request, including those that end up showing nothing. Requests 10, 20 and so on
  // try the video first; if it is not ready they go the ordinary way.
  ++round;
  if (round % kVideoEvery == 0 && VideoAdDemo::Instance() && VideoAdDemo::Instance()->IsVideoReady(kVideoZone)) {
    ShowVideo();
    return;
  }
  ShowInterstitialNow();
}

void InterstitialAdDemo::ShowInterstitialNow() {
  if (interstitial && interstitial->IsLoaded()) {
    shownAds.push_back({"interstitial", round});
    interstitial->Show();
  } else if (VideoAdDemo::Instance() && VideoAdDemo::Instance()->IsVideoReady(kVideoZone)) {
    ShowVideo();
  }
}

void InterstitialAdDemo::ShowVideo() {
  shownAds.push_back({"video", round});
  // Needs an existing VideoAdDemo; both callers have checked that and the zone's readiness.
  VideoAdDemo::Instance()->ShowInterstitial(kVideoZone);
}

void InterstitialAdDemo::RequestBanner() {
  // Lets go of the old banner before the service is asked for a new one.
  bannerView.reset();
  bannerView = Service().CreateBanner(bannerAdUnit);
  engine::AdEvents& events = bannerView->events;
  events.loaded = [this] { HandleAdLoaded(); };
  events.failedToLoad = [this](const std::string&) { HandleAdFailedToLoad(); };
  events.opening = [] {};
  events.closed = [] {};
  events.leavingApplication = [] {};
  // Loading comes last, so the handlers are in place before any result can arrive.
  bannerView->Load();
}

void InterstitialAdDemo::RequestInterstitial() {
  interstitial.reset();
  interstitial = Service().CreateInterstitial(interstitialAdUnit);
  interstitial->events.closed = [this] { HandleInterstitialClosed(); };
  interstitial->Load();
}

void InterstitialAdDemo::HandleAdLoaded() {
  if (VideoAdDemo* video = VideoAdDemo::Instance()) video->HideBanner();
}

void InterstitialAdDemo::HandleAdFailedToLoad() {
  if (VideoAdDemo* video = VideoAdDemo::Instance()) video->ShowBanner();
}

// Requests the replacement on closing, which gives it the time until the next ad request to load.
void InterstitialAdDemo::HandleInterstitialClosed() { RequestInterstitial(); }

void InterstitialAdDemo::HandleRewardBasedVideoClosed() { rewardBasedVideo->Load(); }

}  // namespace octile
