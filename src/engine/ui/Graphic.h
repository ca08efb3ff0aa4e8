// Base of the UI elements a canvas draws (images, text labels): a colour and whether the
// element catches the pointer. Drawn by their canvas, in hierarchy order, not as drawables.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class Graphics;
}

namespace engine::ui {

// What a canvas hands a graphic to draw it.
struct UiDrawArgs {
  Matrix4 toScreen;       // the element's local units to screen pixels
  Rect rect;              // the element's rectangle in local units
  float alpha = 1;        // the effective group alpha
  float canvasScale = 1;  // screen pixels per canvas unit
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // A raycast target catches the pointer over its rectangle, whatever its colour's alpha.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // The smallest target it offers a finger, in device-independent pixels (Screen::pixelsPerDp):
  // a tap within that square about its centre reaches it even where it is drawn smaller.
  float minHitDp() const { return minHitDp_; }
  void SetMinHitDp(float dp) { minHitDp_ = dp; }

  virtual void DrawUI(Graphics& g, const UiDrawArgs& args) = 0;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  // The colour with the group alpha applied.
  Color Tinted(float groupAlpha) const { return color_.WithAlpha(color_.a * groupAlpha); }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  float minHitDp_ = 0;
};

}  // namespace engine::ui
