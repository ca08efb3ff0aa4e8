/*
 * Shows one test card at a time, whose callback runs when a tap, the timer or the next card closes
 * it, and a banner strip that stays up while either of two sources wants it.
 */
#include "game/services/LocalAdView.h"

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace octile {

void LocalAdView::OnInstanceAwake() { engine::App::Current().services().SetAdView(this); }

void LocalAdView::OnInstanceDestroy() { engine::App::Current().services().SetAdView(nullptr); }

void LocalAdView::ShowAdCard(const std::string& kind, std::function<void()> closed) {
  CloseCard();  // one card at a time
  closed_ = std::move(closed);
  cardText->SetText(kind == "video" ? "Test ad\n(video)" : "Test ad\n(interstitial)");
  card->SetActive(true);
  timer_ = StartRoutine(CloseLater());
}

engine::Routine LocalAdView::CloseLater() {
  co_await engine::WaitRealSeconds(kCardSeconds);
  CloseCard();
}

void LocalAdView::CloseCard() {
  if (!card->activeSelf()) return;
  // Otherwise the old timer could close a later card too early.
  StopRoutine(timer_);
  card->SetActive(false);
  // Moved out and cleared before the call, so a callback that opens another card can store its own
  // without it being wiped here.
  std::function<void()> closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed();
}

bool LocalAdView::cardShown() const { return card->activeSelf(); }

void LocalAdView::SetBannerShown(const std::string& source, bool shown) {
  (source == "video" ? videoBanner_ : interstitialBanner_) = shown;
  ShowBannerStrip();
}

const char* LocalAdView::bannerSource() const {
  // With both banners up the interstitial service's is named; the video one takes over when that
  // goes down.
  return interstitialBanner_ ? "interstitial" : videoBanner_ ? "video" : "none";
}

void LocalAdView::ShowBannerStrip() {
  const bool up = interstitialBanner_ || videoBanner_;
  banner->SetActive(up);
  if (up) bannerText->SetText(std::string("Test banner (") + bannerSource() + ")");
}

}  // namespace octile
