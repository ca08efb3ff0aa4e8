// An ad service of full-screen video placements and a banner, started with a game identifier.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

class VideoAdService {
 public:
  virtual ~VideoAdService() = default;

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsInitialized() const = 0;
  // An empty placement is the service's default one.
  virtual bool IsReady(const std::string& placement) const = 0;
  // Shows a ready placement; `done`, when set, gets the result once it closes.
  virtual void Show(const std::string& placement, std::function<void(ShowResult)> done) = 0;
  // The banner goes to the bottom centre of the screen.
  virtual void SetBannerBottomCenter() = 0;
  virtual void ShowBanner(const std::string& placement) = 0;
  // Hidden, not destroyed.
  virtual void HideBanner() = 0;
  virtual bool IsBannerShowing() const = 0;
};

}  // namespace engine
