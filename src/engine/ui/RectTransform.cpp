/*
 * Works out where a UI element lands, from anchors to canvas units to screen pixels. SpaceOf
 * climbs to the nearest canvas and places each level on the way back down with ChildSpace, the
 * step Canvas::Walk also uses, so queries and drawing agree. Nothing is cached: each query climbs
 * again and sees the current values. It runs no grid layout, so a grid's children are found where
 * they were last laid out.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Example: in a parent rect {-540, -960, 1080, 1920}, anchors (0, 0) to (1, 0), pivot (0.5, 0),
// position (0, 20) and size delta (-40, 100) span 1080 by 0. The anchor point is (0, -960), so the
// pivot lands at (0, -940) and the size is 1040 by 100.
RectTransform::Placement RectTransform::Place(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax,
                                              Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
  const Vector2 lo{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
  const Vector2 hi{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
  const Vector2 span = hi - lo;
  const Vector2 anchorPoint{lo.x + span.x * pivot.x, lo.y + span.y * pivot.y};
  return {anchorPoint + anchoredPosition, span + sizeDelta};
}

namespace {
// The placement grown by the screen's margins beside the view (coversMargins).
void GrowOverMargins(const RectTransform& element, RectTransform::Placement& p) {
  const Canvas* canvas = RectTransform::CanvasOf(element.gameObject());
  const float scale = canvas ? canvas->scaleFactor() : 1;
  const Screen::View& v = Screen::view();
  // Canvas units, y up: the bottom margin lies below the view, the top one above it.
  const float left = static_cast<float>(v.x) / scale;
  const float right = static_cast<float>(Screen::width() - v.x - v.width) / scale;
  const float top = static_cast<float>(v.y) / scale;
  const float bottom = static_cast<float>(Screen::height() - v.y - v.height) / scale;
  const Vector2 pv = element.pivot();
  // The pivot has to move so that each edge goes out by its own margin. With margins of 100 left
  // and 50 right and a pivot x of 0.5, it shifts by 75 - 100 = -25 and the width grows by 150: the
  // left edge moves 100 out, the right edge 50.
  p.pivotPosition += Vector2{(left + right) * pv.x - left, (bottom + top) * pv.y - bottom};
  p.size += Vector2{left + right, bottom + top};
}
}  // namespace

RectSpace RectTransform::ChildSpace(const RectSpace& parent, const RectTransform* child) {
  // The object's own scale and turn are ignored too in this case.
  if (!child) return parent;
  Placement p = Place(parent.rect, child->anchorMin_, child->anchorMax_, child->anchoredPosition_, child->sizeDelta_,
                      child->pivot_);
  if (child->coversMargins_) GrowOverMargins(*child, p);
  const Transform& t = child->transform();
  const Vector3 scale = t.localScale();
  // Only the z turn and the x and y scale are taken, which keeps the matrix flat as Holds needs.
  const Matrix4 local =
      Matrix4::TRS({p.pivotPosition.x, p.pivotPosition.y, 0}, {0, 0, t.localEulerAngles().z}, {scale.x, scale.y, 1});
  const Vector2 pv = child->pivot_;
  // The rect is offset so that the pivot is the local origin, which makes scale and turn work
  // about it: 200 by 100 with pivot (0.5, 0) gives {-100, 0, 200, 100}.
  return {parent.toCanvas * local, Rect{-pv.x * p.size.x, -pv.y * p.size.y, p.size.x, p.size.y}};
}

RectSpace RectTransform::SpaceOf(const GameObject& obj) {
  // Ends the climb: whatever is above a canvas, or a RectTransform on the canvas object itself,
  // has no effect on the space.
  if (const auto* canvas = obj.GetComponent<Canvas>()) return canvas->RootSpace();
  // Outside any canvas: the screen's view at one pixel per unit.
  const Screen::View& v = Screen::view();
  const RectSpace parent = obj.parent() ? SpaceOf(*obj.parent())
                                        : Canvas::SpaceFor({static_cast<float>(v.width), static_cast<float>(v.height)});
  return ChildSpace(parent, obj.GetComponent<RectTransform>());
}

Canvas* RectTransform::CanvasOf(const GameObject& obj) {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

Matrix4 RectTransform::ToScreen(const RectSpace& space) const {
  const Canvas* canvas = CanvasOf(gameObject());
  // ScreenMatrix(1) pairs with SpaceOf's fallback of one pixel per unit; it still flips y and adds
  // the view's offset.
  return (canvas ? canvas->canvasToScreenMatrix() : Canvas::ScreenMatrix(1)) * space.toCanvas;
}

namespace {
// Takes the extremes of all four corners, so it holds for flipped and turned quads. A square of
// side 100 turned by 45 degrees gives a box about 141 wide.
Rect BoundsOf(const Quad& q) {
  float x0 = q.p[0].x, x1 = q.p[0].x, y0 = q.p[0].y, y1 = q.p[0].y;
  for (const Vector2& v : q.p) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The box grown about its centre to at least `minSize` each way; an empty box stays empty.
Rect AtLeast(Rect box, float minSize) {
  if (box.w <= 0 || box.h <= 0) return {box.x, box.y, 0, 0};
  const auto grow = [minSize](float& at, float& size) {
    if (size >= minSize) return;
    // Half of the growth goes to each side: 30 pixels at 100 with a minimum of 48 become 48 pixels
    // at 91.
    at -= (minSize - size) / 2;
    size = minSize;
  };
  grow(box.x, box.w);
  grow(box.y, box.h);
  return box;
}
}  // namespace

Quad RectTransform::ToScreenQuad(const Matrix4& m, const Rect& r) {
  const auto at = [&](float x, float y) { return m.MultiplyPoint({x, y, 0}).xy(); };
  return {{at(r.x, r.y + r.h), at(r.x + r.w, r.y + r.h), at(r.x + r.w, r.y), at(r.x, r.y)}};
}

// Brings the point into local units instead of testing against a turned quad. With scale 2 and
// offset (0, 1920), det is -4 and the pixel (200, 1720) maps back to (100, 100).
bool RectTransform::Holds(const Matrix4& m, const Rect& r, Vector2 screen) {
  const float det = m.at(0, 0) * m.at(1, 1) - m.at(0, 1) * m.at(1, 0);
  // The y flip makes det negative for ordinary elements, so only zero, which has no inverse, is
  // refused.
  if (det == 0 || r.w <= 0 || r.h <= 0) return false;
  // The inverse of the 2D part, written out: a UI matrix moves nothing along z.
  const float dx = screen.x - m.at(0, 3), dy = screen.y - m.at(1, 3);
  const float x = (m.at(1, 1) * dx - m.at(0, 1) * dy) / det;
  const float y = (-m.at(1, 0) * dx + m.at(0, 0) * dy) / det;
  return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

Rect RectTransform::HitRect(const Matrix4& toScreen, const Rect& local, float minPixels) {
  return AtLeast(BoundsOf(ToScreenQuad(toScreen, local)), minPixels);
}

bool RectTransform::HoldsWithin(const Matrix4& toScreen, const Rect& local, Vector2 screen, float minPixels) {
  if (Holds(toScreen, local, screen)) return true;
  // Without the size check, an empty element's box would still match a point exactly on it, as the
  // edges below are inclusive.
  if (minPixels <= 0 || local.w <= 0 || local.h <= 0) return false;
  // This box is upright, so with a positive minimum a turned element also answers in the corners
  // of its bounds.
  const Rect hit = HitRect(toScreen, local, minPixels);
  return screen.x >= hit.x && screen.x <= hit.x + hit.w && screen.y >= hit.y && screen.y <= hit.y + hit.h;
}

Rect RectTransform::ScreenHitRect(float minPixels) const {
  const RectSpace s = SpaceOf(gameObject());
  return HitRect(ToScreen(s), s.rect, minPixels);
}

Matrix4 RectTransform::localToScreenMatrix() const { return ToScreen(SpaceOf(gameObject())); }

Quad RectTransform::ScreenQuad() const {
  const RectSpace s = SpaceOf(gameObject());
  return ToScreenQuad(ToScreen(s), s.rect);
}

Rect RectTransform::canvasRect() const {
  const RectSpace space = SpaceOf(gameObject());
  // In canvas units y is up, but the corners bound the same box either way.
  return BoundsOf(ToScreenQuad(space.toCanvas, space.rect));
}

Rect RectTransform::screenRect() const { return BoundsOf(ScreenQuad()); }

Vector2 RectTransform::ScreenCenter() const {
  const RectSpace s = SpaceOf(gameObject());
  // The centre is taken in local units before the transform, so it stays right for any pivot,
  // scale or turn.
  return ToScreen(s).MultiplyPoint({s.rect.x + s.rect.w / 2, s.rect.y + s.rect.h / 2, 0}).xy();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  const RectSpace s = SpaceOf(gameObject());
  return Holds(ToScreen(s), s.rect, screen);
}

}  // namespace engine::ui
