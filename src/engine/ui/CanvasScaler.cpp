/*
 * Reduces the screen and reference sizes to one scale, by a weighted blend of the two axis ratios
 * or by the smaller of them.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
bool Degenerate(Vector2 screen, Vector2 reference) {
  return screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0;
}
}  // namespace

float CanvasScaler::ScaleFactor(Vector2 screen) const {
  return mode_ == Mode::Expand ? ExpandFactor(screen, referenceResolution_)
                               : ScaleFactor(screen, referenceResolution_, match_);
}

float CanvasScaler::ScaleFactor(Vector2 screen, Vector2 reference, float match) {
  // A window minimised to nothing gets scale 1 rather than a NaN.
  if (Degenerate(screen, reference)) return 1;
  // Blending logarithms weighs doubling and halving alike: a 2160x1920 screen against 1080x1920 at
  // match 0.5 has ratios 2 and 1 and gets about 1.41, not 1.5.
  const float logW = std::log(screen.x / reference.x);
  const float logH = std::log(screen.y / reference.y);
  return std::exp(Mathf::Lerp(logW, logH, match));
}

float CanvasScaler::ExpandFactor(Vector2 screen, Vector2 reference) {
  if (Degenerate(screen, reference)) return 1;
  // Ratios of 2 and 1 give 1; taking 2 would push the reference past the screen's height.
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

}  // namespace engine::ui
