#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFactor(Vector2 screen, Vector2 reference, float match) {
  // A window minimised to nothing gets scale 1 rather than a NaN.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  const float logW = std::log(screen.x / reference.x);
  const float logH = std::log(screen.y / reference.y);
  return std::exp(Mathf::Lerp(logW, logH, match));
}

}  // namespace engine::ui
