// The shipped game's layout for each window shape: portrait or landscape, the HUD, the board
// and the rack apart, the tutorial's caption clear of them, every button a finger's size, the
// too-small notice; a piece carried across a change of layout stays in hand and in sight; the
// panels fit a landscape height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "game/app/MainObjControl.h"
#include "game/board/CubeUnit.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/pieces/Tutorial.h"
#include "game/play/GameBot.h"
#include "game/services/LeaderboardPanel.h"
#include "game/ui/TooSmallNotice.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace octile::play {
namespace {

using nlohmann::json;

constexpr float kMinHit = 44;  // device-independent pixels; one per pixel headless

struct Box {
  float left, top, right, bottom;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  bool Within(float width, float height) const {
    return left >= -0.5f && top >= -0.5f && right <= width + 0.5f && bottom <= height + 0.5f;
  }
};

Box BoxOf(const json& rect) {
  return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}

Box BoxOf(const engine::Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }

// The screen bounds of every cell a slot shows.
Box PieceBox(const json& state, const json& slot) {
  const engine::Vector2 centre = GameBot::SlotCenter(state, slot.at("index"));
  const float half = std::abs(state.at("board").at("cellCenter").at("dx").get<float>()) * 1.5f;
  return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
}

engine::Scene& GameScene() { return MainObjControl::Instant()->gameObject().scene(); }

// Every tappable element of the game scene, shown or not, with its hit area.
struct Target {
  std::string name;
  const engine::GameObject* panel;
  Box hit;
};
std::vector<Target> Targets() {
  std::vector<engine::ui::Tap*> taps;
  for (engine::GameObject* root : GameScene().roots()) root->GetComponentsInChildren(taps, true);
  std::vector<Target> out;
  for (const engine::ui::Tap* tap : taps) {
    const auto* image = tap->gameObject().GetComponent<engine::ui::Image>();
    const auto* rect = tap->gameObject().GetComponent<engine::ui::RectTransform>();
    if (!image || !rect) continue;
    const engine::GameObject* panel = &tap->gameObject();
    while (panel->parent() && panel->parent()->parent()) panel = panel->parent();  // the canvas's child
    out.push_back({tap->gameObject().name(), panel,
                   BoxOf(rect->ScreenHitRect(image->minHitDp() * engine::Screen::pixelsPerDp()))});
  }
  return out;
}

bool NoticeShown() {
  std::vector<TooSmallNotice*> found;
  for (engine::GameObject* root : GameScene().roots()) root->GetComponentsInChildren(found, true);
  return !found.empty() && found.front()->shown();
}

class ScreenLayoutTest : public ::testing::Test {
 protected:
  ScreenLayoutTest() : bot_(GameBot::Options{dir_.path(), 7}) {
    bot_.WaitUntilPlayable();
    bot_.Step(60);  // the pieces have grown in and stand still
  }

  json ResizeTo(int width, int height) {
    bot_.app().Resize(width, height);
    bot_.Step();
    return bot_.State();
  }

  ::test::TempFolder dir_;  // outlives the bot
  GameBot bot_;
};

struct Shape {
  const char* name;
  int width, height;
  const char* layout;
  bool tooSmall;
};

class WindowLayoutTest : public ScreenLayoutTest, public ::testing::WithParamInterface<Shape> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowLayoutTest,
    ::testing::Values(Shape{"Phone", 540, 960, "portrait", false}, Shape{"TallPhone", 390, 844, "portrait", false},
                      Shape{"FullHdPortrait", 1080, 1920, "portrait", false},
                      Shape{"Square", 800, 800, "portrait", false}, Shape{"Laptop", 1280, 720, "landscape", false},
                      Shape{"FullHd", 1920, 1080, "landscape", false},
                      Shape{"PhoneLandscape", 844, 390, "landscape", false},
                      Shape{"Strip", 1280, 400, "landscape", false}, Shape{"ThreeByTwo", 900, 600, "landscape", false},
                      Shape{"Tiny", 200, 300, "portrait", true}, Shape{"TinyLandscape", 400, 250, "landscape", true},
                      Shape{"Sliver", 1280, 300, "landscape", true}),
    ::test::ByName);

TEST_P(WindowLayoutTest, HudBoardAndRackApartWithFingerSizedButtons) {
  const Shape& s = GetParam();
  const json state = ResizeTo(s.width, s.height);
  EXPECT_EQ(state.at("layout"), s.layout);
  EXPECT_EQ(NoticeShown(), s.tooSmall);
  if (s.tooSmall) return;

  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  const Box board = BoxOf(state.at("board").at("rect"));
  const Box hud = BoxOf(state.at("panels").at("hud").at("rect"));
  EXPECT_TRUE(board.Within(w, h));
  EXPECT_TRUE(hud.Within(w, h));
  EXPECT_FALSE(hud.Overlaps(board));
  for (const json& slot : state.at("rack")) {
    SCOPED_TRACE("slot " + std::to_string(slot.at("index").get<int>()));
    const Box piece = PieceBox(state, slot);
    EXPECT_TRUE(piece.Within(w, h));
    EXPECT_FALSE(piece.Overlaps(board));
    EXPECT_FALSE(piece.Overlaps(hud));
    const engine::Vector2 centre = GameBot::SlotCenter(state, slot.at("index"));
    if (std::string(s.layout) == "landscape") {
      EXPECT_GT(centre.x, board.right) << "beside the board";
      EXPECT_GT(centre.y, board.top);
      EXPECT_LT(centre.y, board.bottom);
    } else {
      EXPECT_GT(centre.y, board.bottom) << "below the board";
    }
  }
  // The tutorial's caption (placed whether or not it shows) keeps off the board and the HUD;
  // beside the board it also keeps off the rack's pick-up boxes (under the portrait rack its
  // rectangle, taller than its two lines, reaches into the lowest of them).
  const Box caption = BoxOf(MainObjControl::Instant()
                                ->tutorial->caption->gameObject()
                                .GetComponent<engine::ui::RectTransform>()
                                ->screenRect());
  EXPECT_TRUE(caption.Within(w, h));
  EXPECT_FALSE(caption.Overlaps(board));
  EXPECT_FALSE(caption.Overlaps(hud));
  if (std::string(s.layout) == "landscape") {
    const float cellPixels = std::abs(state.at("board").at("cellCenter").at("dx").get<float>());
    for (const NextViewer* slot : MainObjControl::Instant()->nextViewerCtr->listView) {
      const engine::Vector2 centre = GameBot::SlotCenter(state, slot->index);
      const engine::Vector2 half = slot->gameObject().GetComponent<engine::BoxCollider2D>()->size() * (cellPixels / 2);
      const Box pickUp{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
      EXPECT_FALSE(caption.Overlaps(pickUp)) << "slot " << slot->index;
    }
  }
  if (std::string(s.layout) == "landscape") {
    // The portrait layout centred in a landscape window gave the board 0.55 of the height.
    EXPECT_GT(board.bottom - board.top, 0.6f * h) << "the board takes most of the height";
  }
  // The finger that holds a piece over the bottom row stays on the screen.
  const engine::Vector2 finger = GameBot::ScreenOf(state, {0, -state.at("distanceTouch").get<float>()});
  EXPECT_LE(finger.y, h);

  // A rack slot's pick-up box is a finger's size too.
  const float cell = std::abs(state.at("board").at("cellCenter").at("dx").get<float>());
  for (const NextViewer* slot : MainObjControl::Instant()->nextViewerCtr->listView) {
    const engine::Vector2 box = slot->gameObject().GetComponent<engine::BoxCollider2D>()->size();
    EXPECT_GE(box.x * cell, kMinHit) << "slot " << slot->index;
    EXPECT_GE(box.y * cell, kMinHit) << "slot " << slot->index;
  }

  const std::vector<Target> targets = Targets();
  ASSERT_FALSE(targets.empty());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    SCOPED_TRACE(t.name);
    EXPECT_GE(t.hit.right - t.hit.left, kMinHit - 0.01f);
    EXPECT_GE(t.hit.bottom - t.hit.top, kMinHit - 0.01f);
    // The level select's entries are placed by their grid only once the panel opens (its own
    // tests check them open), so while it is hidden they all stand at one spot.
    if (t.name == "LevelEntry") continue;
    for (std::size_t k = i + 1; k < targets.size(); ++k)
      if (targets[k].panel == t.panel && t.name != "AdCard") {
        EXPECT_FALSE(t.hit.Overlaps(targets[k].hit)) << "and " << targets[k].name;
      }
  }
}

TEST_F(ScreenLayoutTest, ASmallButtonIsTappedAtTheEdgeOfItsFingerTarget) {
  json state = ResizeTo(1280, 400);
  const json& pause = state.at("buttons").at("hudPauseButton");
  const engine::Vector2 centre{pause.at("center")[0].get<float>(), pause.at("center")[1].get<float>()};
  bot_.Tap({centre.x, centre.y + kMinHit / 2 - 1});  // beyond the drawn button, within the target
  bot_.Step(30);
  EXPECT_EQ(bot_.State().at("state"), "Pause");
}

TEST_F(ScreenLayoutTest, TheGameComesBackWhenATooSmallWindowGrows) {
  ResizeTo(200, 300);
  EXPECT_TRUE(NoticeShown());
  const json state = ResizeTo(540, 960);
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(state.at("layout"), "portrait");
}

struct Crossing {
  const char* name;
  int fromWidth, fromHeight, toWidth, toHeight;
};

class LayoutCrossingTest : public ScreenLayoutTest, public ::testing::WithParamInterface<Crossing> {};

INSTANTIATE_TEST_SUITE_P(Cases, LayoutCrossingTest,
                         ::testing::Values(Crossing{"PortraitToLandscape", 540, 960, 1280, 720},
                                           Crossing{"LandscapeToPortrait", 1280, 720, 540, 960},
                                           Crossing{"LandscapeToLandscape", 1280, 720, 844, 390}),
                         ::test::ByName);

// The carried cells are drawn and stand under the pointer, the first one distanceTouch above it
// give or take the piece's own offsets: a piece is at most five cells across.
void ExpectCarriedInSight(const json& state, engine::Vector2 pointer) {
  ASSERT_TRUE(state.at("carried").get<bool>()) << "still in hand";
  const PlaneView& drag = *MainObjControl::Instant()->planeViewCrt;
  ASSERT_FALSE(drag.listBlock.empty());
  const float cell = std::abs(state.at("board").at("cellCenter").at("dx").get<float>());
  const float lift = state.at("distanceTouch").get<float>() * cell;
  for (const CubeUnit* cube : drag.listBlock) {
    const auto* sprite = cube->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->enabled() && cube->gameObject().activeInHierarchy());
    const engine::Vector3 at = cube->transform().position();
    const engine::Vector2 screen = GameBot::ScreenOf(state, {at.x, at.y});
    EXPECT_NEAR(screen.x, pointer.x, 2.5f * cell);
    EXPECT_NEAR(screen.y, pointer.y - lift, 2.5f * cell);
  }
}

TEST_P(LayoutCrossingTest, APieceCarriedAcrossKeepsInHandAndInSight) {
  const Crossing& c = GetParam();
  const json before = ResizeTo(c.fromWidth, c.fromHeight);
  bot_.Step(30);
  const GameBot::Move move = *bot_.Choose(GameBot::Strategy::FirstFit);
  const engine::Vector2 from = GameBot::SlotCenter(bot_.State(), move.slot);
  bot_.Press(from);
  bot_.Step(3);
  // The pointer stands still in window pixels while the window changes under it.
  const engine::Vector2 still{std::min(from.x, c.toWidth - 20.0f), std::min(from.y, c.toHeight - 20.0f)};
  bot_.MoveTo(still);
  bot_.Step(20);
  bot_.app().Resize(c.toWidth, c.toHeight);
  bot_.Step();
  const json resized = bot_.State();
  EXPECT_EQ(resized.at("layout"), c.toWidth > c.toHeight ? "landscape" : "portrait");
  ExpectCarriedInSight(resized, still);
  bot_.Step(5);
  ExpectCarriedInSight(bot_.State(), still);

  // It still drops where the pointer now points.
  const engine::Vector2 target = GameBot::PointerFor(resized, move);
  bot_.Glide(still, target);
  bot_.Step(10);
  bot_.Release(target);
  bot_.Step();
  const json after = bot_.State();
  EXPECT_FALSE(after.at("carried").get<bool>());
  EXPECT_NE(after.at("board").at("cells")[move.row][move.col], -1) << "placed at its target";
}

TEST_F(ScreenLayoutTest, APointerLeftBeyondTheShrunkWindowKeepsTheCarriedPieceInSight) {
  const json before = bot_.State();
  const engine::Vector2 from = GameBot::SlotCenter(before, 0);
  bot_.Press(from);
  bot_.Step(20);
  const json resized = ResizeTo(1280, 400);  // the slot's row was near the bottom of 960
  ASSERT_GT(from.y, 400);
  ASSERT_TRUE(resized.at("carried").get<bool>());
  for (const CubeUnit* cube : MainObjControl::Instant()->planeViewCrt->listBlock) {
    const engine::Vector3 at = cube->transform().position();
    const engine::Vector2 screen = GameBot::ScreenOf(resized, {at.x, at.y});
    EXPECT_GE(screen.x, 0);
    EXPECT_LE(screen.x, 1280);
    EXPECT_GE(screen.y, 0);
    EXPECT_LE(screen.y, 400);
  }
}

struct PanelCase {
  const char* name;
  int width, height;
};

class LandscapePanelTest : public ScreenLayoutTest, public ::testing::WithParamInterface<PanelCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, LandscapePanelTest,
                         ::testing::Values(PanelCase{"Laptop", 1280, 720}, PanelCase{"PhoneLandscape", 844, 390},
                                           PanelCase{"Strip", 1280, 400}),
                         ::test::ByName);

// Every panel's elements lie within the window's height (the game-over title where it stands
// once shown), the leaderboard takes that height, and the pause panel, opened, is drawn within it.
TEST_P(LandscapePanelTest, PanelsFitTheHeight) {
  const PanelCase& p = GetParam();
  ResizeTo(p.width, p.height);
  const float h = static_cast<float>(p.height);
  for (const char* panel : {"Pause", "Lost", "Home", "LevelSelect"}) {
    SCOPED_TRACE(panel);
    const engine::GameObject* obj = GameScene().Find(panel);
    ASSERT_NE(obj, nullptr);
    std::vector<engine::ui::Image*> images;
    obj->GetComponentsInChildren(images, true);
    for (const engine::ui::Image* image : images) {
      const std::string& name = image->gameObject().name();
      if (name == "Backdrop" || name == "Top" || name == "Rays" || name == "Halo") continue;
      const engine::Rect r = image->gameObject().GetComponent<engine::ui::RectTransform>()->screenRect();
      EXPECT_GE(r.y, -0.5f) << name;
      EXPECT_LE(r.y + r.h, h + 0.5f) << name;
    }
  }
  // The leaderboard's box takes the view's height, within it.
  const engine::GameObject* box = LeaderboardPanel::Instance()->panel->FindChild("Box");
  ASSERT_NE(box, nullptr);
  const engine::Rect r = box->GetComponent<engine::ui::RectTransform>()->screenRect();
  EXPECT_GE(r.y, -0.5f);
  EXPECT_LE(r.y + r.h, h + 0.5f);
  EXPECT_GT(r.h, 0.9f * h);

  bot_.Back();
  bot_.Step(40);
  const json paused = bot_.State();
  ASSERT_EQ(paused.at("state"), "Pause");
  const Box drawn = BoxOf(paused.at("panels").at("pause").at("rect"));
  EXPECT_GE(drawn.top, -0.5f);
  EXPECT_LE(drawn.bottom, h + 0.5f);
}

}  // namespace
}  // namespace octile::play
