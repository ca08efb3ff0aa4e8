#include "engine/app/PointerDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tap.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes one entry per hook, made of the object's name and the event, into a log it does not own.
// Sharing one log is what lets a test compare the order of calls across objects.
class PointerLog : public ComponentT<PointerLog> {
 public:
  PointerLog(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnPointerDown() override { log_->push_back(name_ + " down"); }
  void OnPointerUp() override { log_->push_back(name_ + " up"); }
  void OnPointerEnter() override { log_->push_back(name_ + " enter"); }
  void OnPointerExit() override { log_->push_back(name_ + " exit"); }

 private:
  Log* log_;
  std::string name_;
};

// Tells a press and release apart from a completed click: "down" and "up" come from the press
// hooks, while "tap" comes from onClick. Hover is not logged here, so moving onto the button
// leaves no entry of its own.
class TapLog : public ComponentT<TapLog, ui::Tap> {
 public:
  TapLog(Log* log, std::string name) : log_(log), name_(std::move(name)) {
    onClick.Add([this] { log_->push_back(name_ + " tap"); });
  }
  void OnPressDown() override { log_->push_back(name_ + " down"); }
  void OnPressUp() override { log_->push_back(name_ + " up"); }

 private:
  Log* log_;
  std::string name_;
};

// 1080 x 1920 with a camera of half-height 5 at the origin: 192 px a world unit, world (0, 0)
// at the screen's centre, which is also canvas (0, 0).
constexpr Vector2 kCentre{540, 960};
// Screen y grows downwards. The button covers 960 - 50 to 960 + 50, that is 910 to 1010, and the
// slot covers 960 - 192 to 960 + 192, that is 768 to 1152, so 1110 is on the slot alone.
constexpr Vector2 kBelowButton{540, 1110};  // on the slot, off the button
constexpr Vector2 kOnOther{540, 960 - 3 * 192};
// In world units this is (100 - 540) / 192 = -2.29 across and (960 - 100) / 192 = 4.48 up, outside
// both boxes where they start.
constexpr Vector2 kNowhere{100, 100};

class PointerDispatcherTest : public test::UiFixture {
 protected:
  void SetUp() override {
    Start(1080, 1920, [&](Scene& s) {
      GameObject* cam = s.CreateObject("Camera");
      cam->transform().SetLocalPosition({0, 0, -10});
      cam->AddComponent<Camera>();
      // The slot is centred on the same screen point as the button made below, so a press at the
      // centre shows which of the two is preferred.
      slot = WorldBox(s, "slot", {0, 0}, {2, 2});
      other = WorldBox(s, "other", {0, 3}, {1, 1});
      ui::Canvas* canvas = MakeCanvas(s);
      button = MakeElement(s, &canvas->gameObject(), "Button", {0, 0}, {200, 100});
      button->gameObject().AddComponent<ui::Image>();
      buttonTap = button->gameObject().AddComponent<TapLog>(&log, "button");
    });
    Step();
  }
  // Position and size are in world units. The name serves both as the object's name and as the
  // prefix of its log entries, and the topmost test uses this helper to add boxes to a running
  // scene.
  GameObject* WorldBox(Scene& s, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* obj = s.CreateObject(name);
    obj->transform().SetLocalPosition({at.x, at.y, 0});
    obj->AddComponent<BoxCollider2D>()->SetSize(size);
    obj->AddComponent<PointerLog>(&log, name);
    return obj;
  }
  // Feeding and stepping together means the hooks have already run when this returns, so
  // consecutive calls land in separate frames.
  void Move(Vector2 p) {
    Feed([p] { Input::FeedPointerMove(p); });
    Step();
  }
  void Press(Vector2 p) {
    Feed([p] { Input::FeedPress(p); });
    Step();
  }
  void Release(Vector2 p) {
    Feed([p] { Input::FeedRelease(p); });
    Step();
  }
  void Tap(Vector2 p) {
    // Both events go in with one feed and share a frame, unlike Press followed by Release, which
    // takes two.
    Feed([p] {
      Input::FeedPress(p);
      Input::FeedRelease(p);
    });
    Step();
  }

  Log log;
  GameObject* slot = nullptr;
  GameObject* other = nullptr;
  ui::RectTransform* button = nullptr;
  TapLog* buttonTap = nullptr;
};

TEST_F(PointerDispatcherTest, APressOverTheUIReachesOnlyTheUI) {
  Move(kCentre);  // over the button, which covers the slot here: no hover for the slot
  Press(kCentre);
  Release(kCentre);
  EXPECT_EQ(log, (Log{"button down", "button up", "button tap"}));
}

TEST_F(PointerDispatcherTest, APressElsewhereReachesTheColliderUnderThePointer) {
  // No move comes first, so the press itself has to bring the hover: "slot enter" is expected
  // before "slot down".
  Press(kBelowButton);
  Release(kBelowButton);
  EXPECT_EQ(log, (Log{"slot enter", "slot down", "slot up"}));
}

TEST_F(PointerDispatcherTest, APressAndReleaseInOneFrameIsATap) {
  Tap(kCentre);
  EXPECT_EQ(log, (Log{"button down", "button up", "button tap"}));
}

TEST_F(PointerDispatcherTest, ATapNeedsTheReleaseOverTheButtonThePressBeganOn) {
  Press(kCentre);
  Move(kBelowButton);
  Release(kBelowButton);
  // The release goes back to the button, off it: no tap, and nothing for the slot but hover.
  EXPECT_EQ(log, (Log{"button down", "slot enter", "button up"}));
}

TEST_F(PointerDispatcherTest, AWorldPressDraggedOntoTheUIIsNoTap) {
  Press(kBelowButton);
  // The pointer is still inside the slot's box at the centre, but the button now covers it, hence
  // the exit.
  Move(kCentre);
  Release(kCentre);
  // The slot gets its release wherever it happens.
  EXPECT_EQ(log, (Log{"slot enter", "slot down", "slot exit", "slot up"}));
}

TEST_F(PointerDispatcherTest, AReleaseOverAnotherButtonTapsNeither) {
  // The second button is a sibling on the same canvas, 300 units up. Canvas y grows upwards and
  // screen y downwards, so it is reached at 960 - 300 = 660.
  ui::RectTransform* second =
      MakeElement(*scene, &button->gameObject().parent()->transform().gameObject(), "Second", {0, 300}, {200, 100});
  second->gameObject().AddComponent<ui::Image>();
  second->gameObject().AddComponent<TapLog>(&log, "second");
  Press(kCentre);
  Release(kCentre - Vector2{0, 300});
  EXPECT_EQ(log, (Log{"button down", "button up"}));
}

TEST_F(PointerDispatcherTest, ANonInteractableButtonSwallowsThePress) {
  // The button ignores the tap but still covers the slot, so the press must not fall through to
  // the world. That is why the log stays empty.
  buttonTap->SetInteractable(false);
  Tap(kCentre);
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerDispatcherTest, AButtonHiddenDuringThePressGetsNothingMore) {
  Press(kCentre);
  // Hiding the button uncovers the slot, which gains the hover. It gets no "up", because the press
  // did not begin on it.
  button->gameObject().SetActive(false);
  Release(kCentre);
  EXPECT_EQ(log, (Log{"button down", "slot enter"}));
}

TEST_F(PointerDispatcherTest, EnterAndExitComeOnceAtEachChange) {
  Move(kBelowButton);
  // Three frames with a still pointer must not repeat the enter.
  Step(3);
  Move(kOnOther);
  Move(kNowhere);
  Step();
  EXPECT_EQ(log, (Log{"slot enter", "slot exit", "other enter", "other exit"}));
}

TEST_F(PointerDispatcherTest, MovingOntoTheUILeavesTheCollider) {
  Move(kBelowButton);
  Move(kCentre);
  EXPECT_EQ(log, (Log{"slot enter", "slot exit"}));
}

// Hover follows the world under a pointer that does not move: a frame without pointer input
// still sees objects arrive, leave, show and hide there.
TEST_F(PointerDispatcherTest, AStillPointerSeesTheWorldChangeUnderIt) {
  Move(kNowhere);
  const Vector3 home = other->transform().localPosition();
  // kNowhere is world (-2.29, 4.48).
  other->transform().SetLocalPosition({-2.3f, 4.5f, 0});
  // The 1 x 1 box now spans x -2.8 to -1.8 and y 4 to 5, so it contains the pointer.
  Step();
  other->transform().SetLocalPosition(home);
  Step();
  other->transform().SetLocalPosition({-2.3f, 4.5f, 0});
  Step();
  other->SetActive(false);  // a hidden object is left without an exit
  Step();
  // The object comes back as newly hovered, which gives the log two enters in a row.
  other->SetActive(true);
  Step(2);
  EXPECT_EQ(log, (Log{"other enter", "other exit", "other enter", "other enter"}));
}

// A clone brings its own collider: seen under a still pointer, and forgotten once it is freed.
TEST_F(PointerDispatcherTest, ACloneUnderAStillPointerIsHoveredAndForgottenWhenFreed) {
  Move(kNowhere);
  // The clone carries the logger's name along, so its hover shows up as "other enter" although the
  // original has not moved.
  GameObject* clone = scene->Instantiate(*other);
  clone->transform().SetLocalPosition({-2.3f, 4.5f, 0});
  const BoxCollider2D* box = clone->GetComponent<BoxCollider2D>();
  const auto& live = BoxCollider2D::Live();
  EXPECT_NE(std::find(live.begin(), live.end(), box), live.end());
  Step();
  scene->Destroy(clone);
  // The second frame runs hover again after the clone has gone, with the pointer still where it
  // was. No exit is expected.
  Step(2);
  // By now the pointer is no more than an address to compare. The object behind it has been freed
  // and must not be read.
  EXPECT_EQ(std::find(live.begin(), live.end(), box), live.end());
  EXPECT_EQ(log, (Log{"other enter"}));
}

// The UI in front of a hovered collider takes the hover from it, pointer still or not.
TEST_F(PointerDispatcherTest, UIShownOverAStillPointerTakesTheHover) {
  Move(kBelowButton);
  // Anchored y grows upwards, so -150 puts the button's centre at screen y 960 + 150 = 1110.
  button->SetAnchoredPosition({0, -150});  // now over kBelowButton
  Step();
  button->gameObject().SetActive(false);
  Step();
  button->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(log, (Log{"slot enter", "slot exit", "slot enter", "slot exit"}));
}

TEST_F(PointerDispatcherTest, AnObjectGoneBeforeTheReleaseGetsNoRelease) {
  Press(kOnOther);
  other->SetActive(false);
  Release(kOnOther);
  EXPECT_EQ(log, (Log{"other enter", "other down"}));
}

TEST_F(PointerDispatcherTest, ADestroyedHoveredObjectIsForgotten) {
  Move(kOnOther);
  // The hovered object goes without an exit, and the next move must enter the slot without calling
  // into the destroyed one.
  scene->Destroy(other);
  Step();
  Move(kBelowButton);
  EXPECT_EQ(log, (Log{"other enter", "slot enter"}));
}

TEST_F(PointerDispatcherTest, DisabledCollidersAndComponentsAreSkipped) {
  slot->GetComponent<BoxCollider2D>()->SetEnabled(false);
  Press(kBelowButton);
  Release(kBelowButton);
  // The other way to switch an object off: its collider stays enabled, but the disabled component
  // must not receive the hooks.
  other->GetComponent<PointerLog>()->SetEnabled(false);
  Press(kOnOther);
  Release(kOnOther);
  EXPECT_TRUE(log.empty());
}

// One row of the picking rules. An order counts only when its box has a sprite, and pressed names
// the box that should win.
struct TopCase {
  const char* name;
  bool firstHasSprite, secondHasSprite;
  int firstOrder, secondOrder;
  const char* pressed;
  friend std::ostream& operator<<(std::ostream& os, const TopCase& c) { return os << c.name; }
};

class PointerDispatcherTopmost : public PointerDispatcherTest, public ::testing::WithParamInterface<TopCase> {};

// Picks the highest sprite, else the last in the hierarchy.
TEST_P(PointerDispatcherTopmost, PicksTopmost) {
  const TopCase& c = GetParam();
  const Vector2 at{540 + 5 * 192 / 2, 960};  // world (2.5, 0): only the two boxes below
  for (const auto& [name, sprite, order] :
       {std::tuple{"first", c.firstHasSprite, c.firstOrder}, std::tuple{"second", c.secondHasSprite, c.secondOrder}}) {
    GameObject* box = WorldBox(*scene, name, {2.5f, 0}, {1, 1});
    if (sprite) box->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
  }
  Press(at);
  ASSERT_EQ(log.size(), 2u) << c.name;
  EXPECT_EQ(log[1], std::string(c.pressed) + " down") << c.name;
}

// The last row gives the first box a sprite of order -3 and the second none: even a negative order
// beats having no sprite.
INSTANTIATE_TEST_SUITE_P(Cases, PointerDispatcherTopmost,
                         ::testing::Values(TopCase{"no sprites: the later", false, false, 0, 0, "second"},
                                           TopCase{"higher order first", true, true, 5, 2, "first"},
                                           TopCase{"higher order later", true, true, 2, 5, "second"},
                                           TopCase{"equal orders: the later", true, true, 3, 3, "second"},
                                           TopCase{"a sprite beats none", true, false, -3, 0, "first"}),
                         test::ByName);

// Asks the collider directly, with no pointer or frame involved, so a changed transform has to
// count at once.
TEST_F(PointerDispatcherTest, TheBoxMovesScalesAndTurnsWithItsObject) {
  BoxCollider2D* box = other->GetComponent<BoxCollider2D>();
  box->SetSize({2, 0.5f});
  box->SetOffset({1, 0});
  // Local box x 0..2, y -0.25..0.25 around world (0, 3).
  EXPECT_TRUE(box->OverlapPoint({1.9f, 3}));
  // Without the offset the box would span -1 to 1 and this point would be inside.
  EXPECT_FALSE(box->OverlapPoint({-0.5f, 3}));
  other->transform().SetLocalEulerAngles({0, 0, 90});
  // Scaling gives local x 0 to 4 and y -0.5 to 0.5. A quarter turn maps (x, y) to (-y, x), and
  // adding the position (0, 3) then gives the box checked below.
  other->transform().SetLocalScale({2, 2, 1});
  // Turned up and doubled: x -0.5..0.5, y 3..7.
  EXPECT_TRUE(box->OverlapPoint({0.4f, 6.5f}));
  EXPECT_FALSE(box->OverlapPoint({1.9f, 3}));
  // A zero scale has no inverse and shrinks the box to a single point. Even that point, (0, 3),
  // must count as a miss.
  other->transform().SetLocalScale({0, 0, 0});
  EXPECT_FALSE(box->OverlapPoint({0, 3}));
}

}  // namespace
}  // namespace engine
