// An ad service of banners and full-screen interstitials by ad unit, with a rewarded-video handle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Ad.h"

namespace engine {

class InterstitialAdService {
 public:
  struct AdapterStatus {
    std::string name;
    bool ready = false;
  };

  virtual ~InterstitialAdService() = default;

  // `done` gets one status per mediation adapter.
  virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
  // A banner at the bottom of the screen, not loaded yet.
  virtual std::unique_ptr<Ad> CreateBanner(const std::string& adUnit) = 0;
  virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnit) = 0;
  // The one rewarded-video handle of the service, loading for `adUnit`.
  virtual Ad& RewardedVideo(const std::string& adUnit) = 0;
};

}  // namespace engine
