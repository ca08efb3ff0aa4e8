// An ad of the local interstitial-ad provider: it loads when its kind has fill, and a loaded
// full-screen ad shows the view's card until the player closes it (then it is spent).
#pragma once

#include <memory>
#include <string>

#include "engine/services/Ad.h"

namespace engine {

struct ServiceContext;
class LocalInterstitialAds;

class LocalAd : public Ad {
 public:
  enum class Kind { Banner, Interstitial, RewardedVideo };
  LocalAd(ServiceContext& context, LocalInterstitialAds& owner, Kind kind);
  ~LocalAd() override;

  void Load() override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;
  void Hide() override;
  bool IsShowing() const override { return showing_; }

  // A full-screen ad that is open closes, as the player's tap would.
  void Close();

 private:
  // Loaded, and its loaded event; a banner goes up.
  void MakeReady();
  void SetBannerShown(bool shown);

  ServiceContext& context_;
  LocalInterstitialAds& owner_;
  Kind kind_;
  bool loaded_ = false;
  bool showing_ = false;
  // Outlived by the view's close callback, which checks it.
  std::shared_ptr<LocalAd*> self_ = std::make_shared<LocalAd*>(this);
};

}  // namespace engine
