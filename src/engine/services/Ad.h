// One banner, interstitial or rewarded video of the interstitial-ad service. Its events come
// through the service queue; none arrives once the ad is destroyed.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

class Ad {
 public:
  virtual ~Ad() = default;
  Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  // An empty handler is not called.
  AdEvents events;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // A banner is shown again, a full-screen ad opens; an ad not loaded does nothing.
  virtual void Show() = 0;
  // A banner is hidden, not destroyed; full-screen ads ignore it.
  virtual void Hide() = 0;
  // A banner is on the screen, or a full-screen ad is open.
  virtual bool IsShowing() const = 0;
};

}  // namespace engine
