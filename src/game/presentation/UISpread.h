// Spreads and fades: after delayStart seconds the local scale runs from fromScale to toScale
// and the UI graphic's alpha from fromOpacity to toOpacity over Duration seconds (scaled time);
// when repeating, every cycle runs back the way the last one came.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Graphic;
}

namespace octile {

class UISpread : public engine::ComponentT<UISpread> {
 public:
  float Duration = 0.6f;
  float delayStart = 0;
  float fromScale = 1;
  float toScale = 1;
  float fromOpacity = 1;
  float toOpacity = 0;
  bool repeating = false;

  bool DoneAnimate() const { return Duration <= t; }
  bool EnableAnimating() const { return enableAnimating; }
  void SetEnableAnimating(bool on) { enableAnimating = on; }

  void Start() override { StartUp(); }
  void Update() override;
  // Freezes the widget where it is.
  void StopAction() { enableAnimating = false; }
  // Animating again from the start pose (the opacities as the last cycle left them).
  void Reset();

 private:
  void StartUp();
  void SetOpacity(float opacity);

  float t = 0;
  engine::ui::Graphic* image = nullptr;
  bool enableAnimating = true;
  engine::Vector3 frSc, toSc;
  bool starting = false;
};

}  // namespace octile
