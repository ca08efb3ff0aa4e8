// The video-and-banner ad service on a machine without an ad network. It initialises on the next
// frame; by default no placement is ever ready and the banner has no fill. Tests and --ads test
// make placements ready and give the banner fill; what shows goes through the game's ad view.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/services/VideoAdService.h"

namespace engine {

struct ServiceContext;

class LocalVideoAds : public VideoAdService {
 public:
  static constexpr const char* kDefaultPlacement = "video";

  explicit LocalVideoAds(ServiceContext& context, bool fill = false);
  ~LocalVideoAds() override;

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsInitialized() const override { return initialized_; }
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement, std::function<void(ShowResult)> done) override;
  void SetBannerBottomCenter() override {}
  void ShowBanner(const std::string& placement) override;
  void HideBanner() override;
  bool IsBannerShowing() const override { return bannerShowing_; }

  // Readiness of a placement (an empty one is the default placement); stays until changed.
  void SetReady(const std::string& placement, bool ready);
  bool bannerFill;

  // Closes the open video, as the player would; the view's close is a finished video.
  void CloseOpen(ShowResult result = ShowResult::Finished);

 private:
  struct OpenVideo {
    std::function<void(ShowResult)> done;
  };
  static std::string Resolve(const std::string& placement);
  void SetBannerShowing(bool shown);

  ServiceContext& context_;
  std::set<std::string> ready_;
  bool initialized_ = false;
  bool bannerShowing_ = false;
  std::shared_ptr<OpenVideo> open_;
};

}  // namespace engine
