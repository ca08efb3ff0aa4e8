// The smoothed frame time and rate as a white label in the top-left corner, drawn in the
// renderer's immediate-mode label pass. Uses the scaled frame time, so at time scale 0 the rate
// it shows grows without bound.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace octile {

class FPSDisplay : public engine::ComponentT<FPSDisplay>, public engine::Drawable {
 public:
  // "16.7 ms (60 fps)".
  static std::string Text(float deltaTime);
  // 2% of the screen height, truncated.
  static int FontSize(int screenHeight);

  void Update() override;
  float smoothedDeltaTime() const { return deltaTime; }

  engine::Drawable* AsDrawable() override { return this; }
  engine::DrawPass drawPass() const override { return engine::DrawPass::Overlay; }
  void Draw(engine::Graphics& g) override;

 private:
  float deltaTime = 0;
  std::string text;  // reused every frame
};

}  // namespace octile
