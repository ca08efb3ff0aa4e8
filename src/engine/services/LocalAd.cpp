/*
 * Simulates one ad's life: Load posts the outcome, MakeReady marks the ad loaded, Show opens it
 * and Close ends it. Loading and closing events arrive through the queue, while opening runs
 * inside Show. The owner's open_ tracks the full-screen ad shown latest, until it closes or is
 * destroyed.
 */
#include "engine/services/LocalAd.h"

#include "engine/services/AdView.h"
#include "engine/services/LocalInterstitialAds.h"
#include "engine/services/ServiceContext.h"

namespace engine {

namespace {
const char* KindName(LocalAd::Kind kind) {
  switch (kind) {
    case LocalAd::Kind::Banner: return "banner";
    case LocalAd::Kind::Interstitial: return "interstitial";
    default: return "rewarded video";
  }
}
}  // namespace

LocalAd::LocalAd(ServiceContext& context, LocalInterstitialAds& owner, Kind kind)
    : context_(context), owner_(owner), kind_(kind) {}

LocalAd::~LocalAd() {
  context_.queue.Cancel(this);
  if (owner_.open_ == this) owner_.open_ = nullptr;
  if (kind_ == Kind::Banner && showing_) SetBannerShown(false);
}

void LocalAd::Load() {
  // Read at the call, so a flag changed before delivery does not alter this load.
  const bool fill = kind_ == Kind::Banner         ? owner_.bannerFill
                    : kind_ == Kind::Interstitial ? owner_.interstitialFill
                                                  : owner_.rewardedFill;
  context_.queue.Post(this, [this, fill] {
    if (fill) {
      MakeReady();
    } else if (events.failedToLoad) {
      events.failedToLoad(std::string("no ") + KindName(kind_) + " to fill on this platform");
    }
  });
}

void LocalAd::MakeReady() {
  loaded_ = true;
  // A loaded banner goes up at once, as a real one does.
  if (kind_ == Kind::Banner) SetBannerShown(true);
  if (events.loaded) events.loaded();
}

void LocalAd::Show() {
  // A banner keeps loaded_, so it can come back after Hide; a full-screen ad needs a new Load for
  // each showing.
  if (!loaded_ || showing_) return;
  if (kind_ == Kind::Banner) {
    SetBannerShown(true);
    return;
  }
  showing_ = true;
  loaded_ = false;  // a full-screen ad is shown once
  owner_.open_ = this;
  if (events.opening) events.opening();
  if (context_.adView) {
    // The view may still hold this callback after the ad is destroyed; self_ is gone by then, so
    // lock gives null and nothing is closed.
    std::weak_ptr<LocalAd*> alive = self_;
    context_.adView->ShowAdCard(KindName(kind_), [alive] {
      if (auto ad = alive.lock()) (*ad)->Close();
    });
  }
}

void LocalAd::Hide() {
  if (kind_ == Kind::Banner && showing_) SetBannerShown(false);
}

void LocalAd::Close() {
  // A second close finds showing_ false and stops here, so one showing posts one closed event.
  if (!showing_ || kind_ == Kind::Banner) return;
  showing_ = false;
  if (owner_.open_ == this) owner_.open_ = nullptr;
  context_.queue.Post(this, [this] {
    if (events.closed) events.closed();
  });
}

void LocalAd::SetBannerShown(bool shown) {
  showing_ = shown;
  if (context_.adView) context_.adView->SetBannerShown("interstitial", shown);
}

}  // namespace engine
