// A UI button: a tap grows it, the bound actions run once it has fully grown, the click sound
// plays and it shrinks back. Unscaled time, so it works while the game's time scale is 0.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Tap.h"

namespace octile {

class OnClickCanvasButton : public engine::ComponentT<OnClickCanvasButton, engine::ui::Tap> {
 public:
  // Scene data; the actions are the Tap's `onClick`.
  engine::Vector3 scaleZoom{1.2f, 1.2f, 1.2f};
  // What a tap does, in a word for scripts and the state snapshot ("tryAgain", "pause", ...).
  std::string action;

  bool running() const { return running_; }

  // A click cut off by hiding the button or by the app going away ends here, at scale 1.
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnTap() override;

 private:
  void Rest();
  engine::Routine ButtonClick();

  float timeZoomOut = 0.05f;
  float timeZoomIn = 0.1f;
  bool running_ = false;
};

}  // namespace octile
