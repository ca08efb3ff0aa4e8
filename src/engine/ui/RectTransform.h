// The rectangle of a UI element inside its parent's: anchors, anchored position, size delta,
// pivot. Canvas units have y up (origin at the screen's bottom-left); screen pixels have y down.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

// Where an element's local units land: `toCanvas` maps local points (origin at the pivot,
// y up) to canvas units; `rect` is the element's rectangle in local units, (x, y) its
// bottom-left corner.
struct RectSpace {
  Matrix4 toCanvas;
  Rect rect;
};

// The object's Transform gives the element's scale and its turn about z (both about the
// pivot); the Transform's position is not used: the anchored position places the element.
class RectTransform : public ComponentT<RectTransform> {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  // The pivot's offset from the anchor point (the anchors' box, interpolated at the pivot).
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  // The size beyond the anchors' box (the whole size when both anchors coincide).
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // (0, 0) bottom-left, (1, 1) top-right of the element.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  // The element also reaches over the screen's margins beside its canvas's view (a dimming
  // backdrop, a full-screen fade), so a window wider or taller than the view is covered too.
  bool coversMargins() const { return coversMargins_; }
  void SetCoversMargins(bool covers) { coversMargins_ = covers; }

  // Where the pivot sits in the parent's local units, and the element's size.
  struct Placement {
    Vector2 pivotPosition;
    Vector2 size;
  };
  static Placement Place(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition,
                         Vector2 sizeDelta, Vector2 pivot);
  // The space of a child element under `parent`; without a RectTransform a child shares its
  // parent's space.
  static RectSpace ChildSpace(const RectSpace& parent, const RectTransform* child);
  // The space of any object: a Canvas object fills its canvas; an element is placed in its
  // parent's space up to the canvas (or to the screen at scale 1 when there is none).
  static RectSpace SpaceOf(const GameObject& obj);
  // The canvas an object draws in: the nearest Canvas on it or above it, or null.
  static Canvas* CanvasOf(const GameObject& obj);

  // The element's rectangle in local units (relative to the pivot), like its drawn size.
  Rect rect() const { return SpaceOf(gameObject()).rect; }
  Matrix4 localToCanvasMatrix() const { return SpaceOf(gameObject()).toCanvas; }
  Matrix4 localToScreenMatrix() const;
  // Bounding boxes: in canvas units ((x, y) bottom-left, y up) and in screen pixels
  // ((x, y) top-left, y down).
  Rect canvasRect() const;
  Rect screenRect() const;
  // The screen pixel at the centre of the rectangle (not the pivot).
  Vector2 ScreenCenter() const;
  // Exact for turned and scaled elements; a zero-sized or zero-scaled element holds no point.
  bool ContainsScreenPoint(Vector2 screen) const;
  // The element's corners on screen: top-left, top-right, bottom-right, bottom-left.
  Quad ScreenQuad() const;
  // Where a tap reaches it: its screen bounds grown about their centre to at least minPixels
  // each way (a small button's target stays large enough for a finger); empty when it is.
  Rect ScreenHitRect(float minPixels) const;

  // Screen quad of a local rectangle under a local-to-screen matrix.
  static Quad ToScreenQuad(const Matrix4& toScreen, const Rect& local);
  // True when `screen` lands inside `local` under the matrix; false for a flat matrix.
  static bool Holds(const Matrix4& toScreen, const Rect& local, Vector2 screen);
  // Holds, or within the hit rectangle of at least minPixels each way.
  static bool HoldsWithin(const Matrix4& toScreen, const Rect& local, Vector2 screen, float minPixels);
  static Rect HitRect(const Matrix4& toScreen, const Rect& local, float minPixels);

 private:
  // Local units to screen pixels, for this element in `space`.
  Matrix4 ToScreen(const RectSpace& space) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  bool coversMargins_ = false;
};

}  // namespace engine::ui
