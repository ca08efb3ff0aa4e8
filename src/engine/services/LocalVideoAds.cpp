/*
 * Simulates a video service: Initialize takes effect at the next delivery, Show opens a video if
 * its placement is ready and no other is open, and CloseOpen ends it and posts the result. A
 * refused Show posts Failed instead. Without a view the video stays open until CloseOpen is
 * called.
 */
#include "engine/services/LocalVideoAds.h"

#include "engine/services/AdView.h"
#include "engine/services/ServiceContext.h"

namespace engine {

LocalVideoAds::LocalVideoAds(ServiceContext& context, bool fill) : bannerFill(fill), context_(context) {
  if (fill) ready_.insert(kDefaultPlacement);
}

LocalVideoAds::~LocalVideoAds() { context_.queue.Cancel(this); }

std::string LocalVideoAds::Resolve(const std::string& placement) {
  return placement.empty() ? kDefaultPlacement : placement;
}

void LocalVideoAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
  context_.queue.Post(this, [this] { initialized_ = true; });
}

bool LocalVideoAds::IsReady(const std::string& placement) const {
  return initialized_ && ready_.count(Resolve(placement)) > 0;
}

void LocalVideoAds::SetReady(const std::string& placement, bool ready) {
  if (ready) ready_.insert(Resolve(placement));
  else ready_.erase(Resolve(placement));
}

void LocalVideoAds::Show(const std::string& placement, std::function<void(ShowResult)> done) {
  if (!IsReady(placement) || open_) {
    if (done) context_.queue.Post(this, [done = std::move(done)] { done(ShowResult::Failed); });
    return;
  }
  // A fresh object per showing, so its identity tells this video from a later one.
  open_ = std::make_shared<OpenVideo>(OpenVideo{std::move(done)});
  if (!context_.adView) return;
  std::weak_ptr<OpenVideo> shown = open_;
  context_.adView->ShowAdCard("video", [this, shown] {
    // A late close from an earlier card finds its video expired and leaves the one open now alone.
    // The check comes before open_ is touched, since the service itself may be gone.
    if (!shown.expired() && shown.lock() == open_) CloseOpen();
  });
}

void LocalVideoAds::CloseOpen(ShowResult result) {
  if (!open_) return;
  // Taken out before reset destroys the OpenVideo. It runs later from the queue, with open_
  // already clear, so it can show the next video.
  std::function<void(ShowResult)> done = std::move(open_->done);
  open_.reset();
  if (done) context_.queue.Post(this, [done = std::move(done), result] { done(result); });
}

void LocalVideoAds::ShowBanner(const std::string& /*placement*/) {
  if (initialized_ && bannerFill) SetBannerShowing(true);
}

void LocalVideoAds::HideBanner() {
  if (bannerShowing_) SetBannerShowing(false);
}

void LocalVideoAds::SetBannerShowing(bool shown) {
  bannerShowing_ = shown;
  if (context_.adView) context_.adView->SetBannerShown("video", shown);
}

}  // namespace engine
