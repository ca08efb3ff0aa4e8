// A blink, for ever: the object's renderer (a sprite renderer, or the UI graphic of a canvas
// element) off for delayStart seconds, then on for liveTime and off for delayLoop (scaled time).
// It starts once, before the first frame: after a deactivation it blinks no more.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class UILightRepeat : public engine::ComponentT<UILightRepeat> {
 public:
  float delayStart = 0;
  float delayLoop = 0.5f;
  float liveTime = 0.5f;

  void Start() override;

 private:
  engine::Routine StartLight();

  engine::Component* image = nullptr;
};

}  // namespace octile
