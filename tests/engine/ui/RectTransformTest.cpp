#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/base/Screen.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace engine::ui {
namespace {

// The inputs of one placement and what must come out of it: the pivot's position in the parent's
// own coordinates, and the size.
struct PlaceCase {
  const char* name;
  Rect parent;
  // With both anchors on one point, sizeDelta is the size itself. With the anchors apart, it is
  // added to the distance between them, so a negative value makes margins.
  Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  Vector2 pivotPosition, size;
  friend std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << c.name; }
};

class RectTransformPlace : public ::testing::TestWithParam<PlaceCase> {};

// The position is the pivot's, not a corner's, so the same box gives another position when only
// the pivot differs.
TEST_P(RectTransformPlace, PutsThePivotAndSizesTheElement) {
  const PlaceCase& c = GetParam();
  const auto p = RectTransform::Place(c.parent, c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta, c.pivot);
  EXPECT_FLOAT_EQ(p.pivotPosition.x, c.pivotPosition.x) << c.name;
  EXPECT_FLOAT_EQ(p.pivotPosition.y, c.pivotPosition.y) << c.name;
  EXPECT_FLOAT_EQ(p.size.x, c.size.x) << c.name;
  EXPECT_FLOAT_EQ(p.size.y, c.size.y) << c.name;
}

// A 400 x 200 parent with its origin at the bottom-left, and the same parent seen from its centre.
constexpr Rect kParent{0, 0, 400, 200};
// Its top-right corner is at (200, 100), so the offset of -40 gives (160, 60) in the last case. A
// placement that took the parent's origin for zero would miss this.
constexpr Rect kCentred{-200, -100, 400, 200};

// The top bar, traced: its anchors span the top edge, y = 200, from x = 0 to 400. The pivot at
// half the width picks x = 200, and the offset of -20 brings y to 180. The size is 400 + 0 by 0 +
// 80. The stretched case gives 400 - 20 by 200 - 10, or 380 x 190.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformPlace,
    ::testing::Values(
        PlaceCase{"centred", kParent, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {.5f, .5f}, {200, 100}, {100, 50}},
        PlaceCase{
            "centred, moved", kParent, {.5f, .5f}, {.5f, .5f}, {30, -20}, {100, 50}, {.5f, .5f}, {230, 80}, {100, 50}},
        PlaceCase{
            "stretched with margins", kParent, {0, 0}, {1, 1}, {0, 0}, {-20, -10}, {.5f, .5f}, {200, 100}, {380, 190}},
        PlaceCase{"top-left corner", kParent, {0, 1}, {0, 1}, {10, -10}, {50, 50}, {0, 1}, {10, 190}, {50, 50}},
        PlaceCase{"bottom-right corner", kParent, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {1, 0}, {395, 5}, {50, 50}},
        PlaceCase{"top bar", kParent, {0, 1}, {1, 1}, {0, -20}, {0, 80}, {.5f, 1}, {200, 180}, {400, 80}},
        // The pivot picks the anchor point inside the anchors' box as well as the element's corner.
        PlaceCase{
            "left column, pivot bottom-left", kParent, {0, 0}, {.25f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 200}},
        PlaceCase{
            "left column, pivot top-right", kParent, {0, 0}, {.25f, 1}, {0, 0}, {0, 0}, {1, 1}, {100, 200}, {100, 200}},
        PlaceCase{"parent seen from its centre",
                  kCentred,
                  {1, 1},
                  {1, 1},
                  {-40, -40},
                  {20, 20},
                  {.5f, .5f},
                  {160, 60},
                  {20, 20}}),
    test::ByName);

class RectTransformOnCanvas : public test::UiFixture {};

// Anchor and pivot are both the top-right corner, so the offset moves the element's own corner to
// canvas (1040, 1880).
TEST_F(RectTransformOnCanvas, GivesCanvasAndScreenRectanglesWithYFlipped) {
  RectTransform* corner = nullptr;
  Start(540, 960, [&](Scene& s) {
    Canvas* canvas = MakeCanvas(s);
    corner = MakeElement(s, &canvas->gameObject(), "Corner", {-40, -40}, {200, 100}, {1, 1}, {1, 1});
  });
  // 540 x 960 is half the reference: canvas units are half a pixel; canvas y runs up.
  const Rect c = corner->canvasRect();
  // The lower-left corner in canvas units: 1040 - 200 across and 1880 - 100 up.
  EXPECT_FLOAT_EQ(c.x, 840);
  EXPECT_FLOAT_EQ(c.y, 1780);
  EXPECT_FLOAT_EQ(c.w, 200);
  EXPECT_FLOAT_EQ(c.h, 100);
  // Half a pixel a unit: x is 840 / 2. The screen's y starts at the top, so it is the distance
  // from the canvas's top to the element's, (1920 - 1880) / 2 = 20.
  const Rect px = corner->screenRect();
  EXPECT_FLOAT_EQ(px.x, 420);
  EXPECT_FLOAT_EQ(px.y, 20);
  EXPECT_FLOAT_EQ(px.w, 100);
  EXPECT_FLOAT_EQ(px.h, 50);
  EXPECT_FLOAT_EQ(corner->ScreenCenter().x, 470);
  EXPECT_FLOAT_EQ(corner->ScreenCenter().y, 45);
  // Measured from the pivot, which is the top-right corner, so the rectangle lies wholly to the
  // left of it and below.
  const Rect local = corner->rect();
  EXPECT_FLOAT_EQ(local.x, -200);
  EXPECT_FLOAT_EQ(local.y, -100);
}

TEST_F(RectTransformOnCanvas, ChildrenFollowTheParentsScaleAndTurnAboutItsPivot) {
  RectTransform* panel = nullptr;
  RectTransform* dot = nullptr;
  Start(540, 960, [&](Scene& s) {
    Canvas* canvas = MakeCanvas(s);
    panel = MakeElement(s, &canvas->gameObject(), "Panel", {0, 0}, {400, 200});
    dot = MakeElement(s, &panel->gameObject(), "Dot", {0, 0}, {20, 20}, {1, .5f});
  });
  // The screen position is read right after the change, so it must be worked out from the current
  // transforms of the parents.
  panel->transform().SetLocalScale({2, 2, 1});
  // The dot sits 200 units right of the panel's pivot, doubled: canvas (940, 960).
  EXPECT_NEAR(dot->ScreenCenter().x, 470, 1e-3f);
  EXPECT_NEAR(dot->ScreenCenter().y, 480, 1e-3f);
  // The scale of 2 set above still holds. On screen the dot is at y = (1920 - 1360) / 2 = 280.
  panel->transform().SetLocalEulerAngles({0, 0, 90});
  // Turned a quarter counter-clockwise, it is 400 units above: canvas (540, 1360).
  EXPECT_NEAR(dot->ScreenCenter().x, 270, 1e-3f);
  EXPECT_NEAR(dot->ScreenCenter().y, 280, 1e-3f);
}

struct HitCase {
  const char* name;
  Vector2 size;  // canvas units at 1080 x 1920: one pixel each
  float minPixels;
  Rect hit;  // screen pixels; the element stands at the screen's centre (540, 960)
};

class RectTransformHit : public test::UiFixture, public ::testing::WithParamInterface<HitCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformHit,
                         ::testing::Values(
                             // Grown about its centre on the short side only.
                             HitCase{"thin bar", {200, 20}, 44, {440, 938, 200, 44}},
                             HitCase{"small square", {30, 30}, 44, {518, 938, 44, 44}},
                             // Already large enough: its own bounds.
                             HitCase{"large button", {200, 200}, 44, {440, 860, 200, 200}},
                             HitCase{"no minimum", {30, 30}, 0, {525, 945, 30, 30}},
                             // A collapsed element (a button before it pops in) offers nothing.
                             HitCase{"collapsed", {0, 30}, 44, {540, 945, 0, 0}}),
                         test::ByName);

TEST_P(RectTransformHit, GrowsASmallTargetToTheMinimumAboutItsCentre) {
  const HitCase& c = GetParam();
  RectTransform* element = nullptr;
  Start(1080, 1920, [&](Scene& s) { element = MakeElement(s, &MakeCanvas(s)->gameObject(), "E", {0, 0}, c.size); });
  const Rect hit = element->ScreenHitRect(c.minPixels);
  EXPECT_NEAR(hit.x, c.hit.x, 1e-3f);
  EXPECT_NEAR(hit.y, c.hit.y, 1e-3f);
  EXPECT_NEAR(hit.w, c.hit.w, 1e-3f);
  EXPECT_NEAR(hit.h, c.hit.h, 1e-3f);
  // A point inside the grown area but outside the drawn one counts only with the minimum.
  const Vector2 edge{540, 960 + c.hit.h / 2 - 1};
  const Matrix4 toScreen = element->localToScreenMatrix();
  EXPECT_EQ(RectTransform::HoldsWithin(toScreen, element->rect(), edge, c.minPixels), c.hit.h > 0);
}

// The bar reaches 100 along its length and 10 across it. A point 90 to the right is inside and one
// 50 above is outside; after a quarter turn it is the other way round. A test against an upright
// bounding box of the unturned bar would not notice.
TEST_F(RectTransformOnCanvas, HitTestFollowsATurnAndIgnoresAFlatElement) {
  RectTransform* bar = nullptr;
  Start(1080, 1920, [&](Scene& s) { bar = MakeElement(s, &MakeCanvas(s)->gameObject(), "Bar", {0, 0}, {200, 20}); });
  const Vector2 centre{540, 960};
  EXPECT_TRUE(bar->ContainsScreenPoint(centre + Vector2{90, 0}));
  EXPECT_FALSE(bar->ContainsScreenPoint(centre + Vector2{0, -50}));
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(bar->ContainsScreenPoint(centre + Vector2{90, 0}));
  EXPECT_TRUE(bar->ContainsScreenPoint(centre + Vector2{0, -50}));
  // Squeezed to no width, the bar has no area, so not even its centre is a hit.
  bar->transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(bar->ContainsScreenPoint(centre));
}

TEST_F(RectTransformOnCanvas, AStretchedPanelFollowsTheScreenShape) {
  RectTransform* panel = nullptr;
  Start(1536, 2048, [&](Scene& s) {
    panel = MakeElement(s, &MakeCanvas(s, 1)->gameObject(), "Panel", {0, 0}, {-100, -100}, {0, 0});
    // Moving the anchors apart leaves the size at -100, which now means 50 units of margin on
    // either side: 1440 - 100 = 1340 and 1920 - 100 = 1820.
    panel->SetAnchors({0, 0}, {1, 1});
  });
  // Matching the height, the canvas is 1440 x 1920 units; the panel keeps 50 units a side.
  const Rect c = panel->canvasRect();
  EXPECT_NEAR(c.x, 50, 1e-3f);
  EXPECT_NEAR(c.w, 1340, 1e-3f);
  EXPECT_NEAR(c.h, 1820, 1e-3f);
  EXPECT_NEAR(panel->screenRect().w, 1340 * 2048.0f / 1920, 1e-2f);
}

// The view is the part of the window the canvas fills; the margins are what is left beside it.
// Ordinary elements stay within the view, and only one told to cover the margins reaches past it.
TEST_F(RectTransformOnCanvas, ACanvasCoversTheViewCentredInAWiderScreen) {
  RectTransform* panel = nullptr;
  RectTransform* backdrop = nullptr;
  Start(1280, 720, [&](Scene& s) {
    panel = MakeElement(s, &MakeCanvas(s, 1)->gameObject(), "Panel", {0, 0}, {0, 0}, {0, 0});
    panel->SetAnchors({0, 0}, {1, 1});
    backdrop = MakeElement(s, &panel->gameObject(), "Backdrop", {0, 0}, {0, 0}, {0, 0});
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetPivot({0.2f, 0.7f});  // anywhere: the margins are added around the pivot's box
    // The panel, its parent, has the same anchors without this setting, which makes the two
    // directly comparable.
    backdrop->SetCoversMargins(true);
  });
  // The view must be at least 4/3 as high as it is wide: 720 / (4/3) = 540, and (1280 - 540) / 2 =
  // 370 is left on either side.
  engine::Screen::KeepViewShape(4.0f / 3, 0);  // the view: 540 x 720 from x = 370
  const Rect r = panel->screenRect();
  EXPECT_NEAR(r.x, 370, 1e-3f);
  EXPECT_NEAR(r.y, 0, 1e-3f);
  EXPECT_NEAR(r.w, 540, 1e-3f);
  EXPECT_NEAR(r.h, 720, 1e-3f);
  EXPECT_NEAR(panel->canvasRect().h, 1920, 1e-3f) << "matching the height of the view";
  // A backdrop reaches over the margins: the whole window.
  const Rect b = backdrop->screenRect();
  EXPECT_NEAR(b.x, 0, 1e-2f);
  EXPECT_NEAR(b.y, 0, 1e-2f);
  EXPECT_NEAR(b.w, 1280, 1e-2f);
  EXPECT_NEAR(b.h, 720, 1e-2f);
  // With no lower limit, 720 / 1280 is well under 7/3, so the view is the whole window and the
  // backdrop has nothing to add.
  engine::Screen::KeepViewShape(0, 7.0f / 3);  // no margins left: the view's own size
  EXPECT_NEAR(backdrop->screenRect().w, 1280, 1e-2f);
  EXPECT_NEAR(panel->screenRect().w, 1280, 1e-2f);
  // Now the window is too tall: 360 x 7/3 = 840, and (1000 - 840) / 2 = 80 is left above and
  // below. The backdrop has to grow upwards and downwards this time.
  engine::Screen::Set(360, 1000);  // a 360 x 840 view: margins above and below
  EXPECT_NEAR(panel->screenRect().y, 80, 1e-2f);
  EXPECT_NEAR(backdrop->screenRect().y, 0, 1e-2f);
  EXPECT_NEAR(backdrop->screenRect().h, 1000, 1e-2f);
}

}  // namespace
}  // namespace engine::ui
