// Where the local ad providers put what they show: a full-screen card and a banner strip.
// The game draws them; without a view nothing is drawn and an open ad waits to be closed.
#pragma once

#include <functional>
#include <string>

namespace engine {

class AdView {
 public:
  virtual ~AdView() = default;
  // A full-screen ad of `kind` ("interstitial", "video"); `closed` once the player dismisses it.
  virtual void ShowAdCard(const std::string& kind, std::function<void()> closed) = 0;
  // The banner of `source` ("interstitial", "video") went up or down.
  virtual void SetBannerShown(const std::string& source, bool shown) = 0;
};

}  // namespace engine
