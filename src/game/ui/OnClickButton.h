// A button in the game world, hit through its collider: hovering grows it, leaving shrinks it
// (each resumed from the scale it has), and a release over it runs ClickedButton at once, then
// a grow and a full shrink. Scaled game time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace octile {

class OnClickButton : public engine::Component {
 public:
  // Scene data.
  int number = 0;  // for subclasses
  float scaleZoom = 1.2f;
  // x extent of the grow, set when it starts.
  float distanceScale = 0;
  bool onPos = false;
  bool running = false;

  void Start() override;
  void Update() override;
  void OnPointerEnter() override;
  void OnPointerDown() override;
  void OnPointerExit() override;

  virtual void ClickedButton() = 0;

 protected:
  OnClickButton() = default;
  OnClickButton(const OnClickButton& o);

 private:
  engine::Routine ButtonClickZoomOut();
  engine::Routine ButtonClickZoomIn();
  engine::Routine ButtonClickEnd();
  engine::Routine Animate(engine::Vector3 from, engine::Vector3 to, float t, float length);
  // Progress already made toward the grown or the resting scale, as time into that animation.
  float GrowStart() const;
  float ShrinkStart() const;

  float timeZoomOut = 0.1f;
  float timeZoomIn = 0.2f;
  engine::Vector3 fromScale{1, 1, 1};
  engine::Vector3 toScale{1, 1, 1};
};

}  // namespace octile
