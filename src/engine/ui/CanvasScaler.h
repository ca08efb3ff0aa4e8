// Scales a canvas with the screen: designed at a reference resolution, it matches the
// screen's width, its height, or a blend of the two (in log space, so 0.5 is the geometric mean);
// or it expands, so that the whole reference fits on any screen shape (overlays).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler : public ComponentT<CanvasScaler> {
 public:
  enum class Mode { MatchWidthOrHeight, Expand };

  Mode mode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

  // Screen pixels per canvas unit for this screen.
  float ScaleFactor(Vector2 screen) const;
  static float ScaleFactor(Vector2 screen, Vector2 reference, float match);
  // The smaller of the width and height ratios: the reference fits inside the screen.
  static float ExpandFactor(Vector2 screen, Vector2 reference);

 private:
  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
  Mode mode_ = Mode::MatchWidthOrHeight;
};

}  // namespace engine::ui
