/*
 * Checks which graphic and which tap handler a screen point reaches, and whether the pointer
 * counts as being over the UI. SetUp builds a canvas with a panel, the panel's child button and a
 * Tap on that button, both images centred on one point so that they overlap. At raycasts the
 * running scene directly, while OverUI goes through the pointer position held by Input. The
 * table-driven suite reuses this scene: a row alters it through a callback, then the centre is
 * tested.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace engine::ui {
namespace {

// At 1080 x 1920 one canvas unit is one pixel; (0, 0) is the screen's centre (540, 960).
constexpr Vector2 kCentre{540, 960};

class EventSystemTest : public test::UiFixture {
 protected:
  void SetUp() override {
    Start(1080, 1920, [&](Scene& s) {
      canvas = MakeCanvas(s);
      panel = MakeImage(s, &canvas->gameObject(), "Panel", {0, 0}, {600, 600});
      button = MakeImage(s, &panel->gameObject(), "Button", {0, 0}, {200, 100});
      tap = button->gameObject().AddComponent<Tap>();
    });
  }
  UiHit At(Vector2 screen) const { return EventSystem::Raycast(app->scenes().running(), screen); }
  bool OverUI(Vector2 screen) const {
    Input::FeedPointerMove(screen);
    // No frame runs between the move and this question, so the answer must come from the position
    // just fed and the scene as it stands.
    return EventSystem::IsPointerOverUI();
  }

 public:  // the table's changes reach in
  Canvas* canvas = nullptr;
  Image* panel = nullptr;
  Image* button = nullptr;
  Tap* tap = nullptr;
};

TEST_F(EventSystemTest, TheLastDrawnTargetWins) {
  EXPECT_EQ(At(kCentre).graphic, button);
  EXPECT_EQ(At(kCentre).tap, tap);
  // 250 to the right is past the button's half width of 100 but within the panel's 300; 350 is
  // outside both.
  EXPECT_EQ(At(kCentre + Vector2{250, 0}).graphic, panel);
  EXPECT_EQ(At(kCentre + Vector2{250, 0}).tap, nullptr);
  EXPECT_EQ(At(kCentre + Vector2{350, 0}).graphic, nullptr);
}

TEST_F(EventSystemTest, ASmallTargetIsReachedWithinItsMinimumInDevicePixels) {
  // The button is 100 pixels high: 20 beyond its edge misses until its target is 150 dp high.
  const Vector2 beyond = kCentre + Vector2{0, 70};
  EXPECT_EQ(At(beyond).tap, nullptr);
  // The point is 70 from the centre: a 150 pixel target reaches 75, a 100 pixel one only 50.
  button->SetMinHitDp(150);
  EXPECT_EQ(At(beyond).tap, tap);
  // On a denser screen the same dp are more pixels.
  button->SetMinHitDp(100);
  EXPECT_EQ(At(beyond).tap, nullptr);
  // 100 dp at 1.5 pixels each make 150 pixels, so the reach is 75 again.
  Screen::SetPixelsPerDp(1.5f);
  EXPECT_EQ(At(beyond).tap, tap);
  // The density is a static setting that the fixture does not hold, so the test puts it back
  // itself.
  Screen::SetPixelsPerDp(1);
}

TEST_F(EventSystemTest, ATapAboveTheHitGraphicTakesIt) {
  // A label over the button, its child: the tap on the button still gets it.
  Image* label = MakeImage(*scene, &button->gameObject(), "Label", {0, 0}, {100, 40});
  EXPECT_EQ(At(kCentre).graphic, label);
  // The label has no Tap of its own, so the search has to climb from the hit graphic to its
  // parent.
  EXPECT_EQ(At(kCentre).tap, tap);
}

TEST_F(EventSystemTest, AHigherSortingOrderCanvasIsOnTopWhereverItIs) {
  Canvas* front = MakeCanvas(*scene, 0, 5, "Front");
  Image* popup = MakeImage(*scene, &front->gameObject(), "Popup", {0, 0}, {50, 50});
  // The backdrop is made last and covers all three points below; its order of -1 must keep it
  // under the first canvas, which has 0.
  Canvas* back = MakeCanvas(*scene, 0, -1, "Back");
  MakeImage(*scene, &back->gameObject(), "Backdrop", {0, 0}, {1000, 1000});
  EXPECT_EQ(At(kCentre).graphic, popup);
  EXPECT_EQ(At(kCentre + Vector2{90, 0}).graphic, button);
  // 400 is beyond the panel's 300, which leaves the backdrop, reaching 500.
  EXPECT_NE(At(kCentre + Vector2{400, 0}).graphic, nullptr);
}

struct OverCase {
  const char* name;
  // Runs after SetUp, on the finished scene.
  std::function<void(EventSystemTest&)> change;
  bool over;
  friend std::ostream& operator<<(std::ostream& os, const OverCase& c) { return os << c.name; }
};

class EventSystemOverUI : public EventSystemTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(EventSystemOverUI, CountsOnlyLiveTargetsThatBlock) {
  GetParam().change(*this);
  EXPECT_EQ(OverUI(kCentre), GetParam().over) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventSystemOverUI,
    ::testing::Values(
        OverCase{"as built", [](EventSystemTest&) {}, true},
        OverCase{"transparent colour still catches",
                 [](EventSystemTest& fixture) {
                   fixture.button->SetColor(Color::Clear());
                   fixture.panel->SetColor(Color::Clear());
                 },
                 true},
        OverCase{"not raycast targets",
                 [](EventSystemTest& fixture) {
                   // Both must go: the panel lies under the button and would catch the centre
                   // alone.
                   fixture.button->SetRaycastTarget(false);
                   fixture.panel->SetRaycastTarget(false);
                 },
                 false},
        OverCase{"group faded out",
                 [](EventSystemTest& fixture) { fixture.panel->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0); },
                 false},
        OverCase{"group lets the pointer through",
                 [](EventSystemTest& fixture) {
                   // The group sits on the panel but has to count for the button too, as its
                   // child.
                   fixture.panel->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                 },
                 false},
        OverCase{"group not interactable still blocks",
                 [](EventSystemTest& fixture) {
                   fixture.panel->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
                 },
                 true},
        OverCase{"graphics disabled",
                 [](EventSystemTest& fixture) {
                   fixture.button->SetEnabled(false);
                   fixture.panel->SetEnabled(false);
                 },
                 false},
        OverCase{"panel hidden", [](EventSystemTest& fixture) { fixture.panel->gameObject().SetActive(false); }, false},
        OverCase{"canvas disabled", [](EventSystemTest& fixture) { fixture.canvas->SetEnabled(false); }, false}),
    test::ByName);

}  // namespace
}  // namespace engine::ui
