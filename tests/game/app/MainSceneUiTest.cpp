// The screens as the shipped scene builds them: the game-over buttons' bindings and layout,
// the home panel reached from the game-over screen, and what is left on screen after try-again.
#include "game/app/MainSceneUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ShippedGameFixture.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainState.h"
#include "game/ui/ItemUnit.h"
#include "game/ui/LostScript.h"
#include "game/ui/SelectLevelScript.h"
#include "game/ui/StartGameScript.h"

namespace octile {
namespace {

// A screen rectangle in pixels with y growing downwards, so top is the smaller value.
struct Bounds {
  float left, top, right, bottom;
  // Each side is clamped by itself; otherwise a width of -2 and a height of -3 would multiply to
  // an area of 6 instead of 0.
  float Area() const { return std::max(0.0f, right - left) * std::max(0.0f, bottom - top); }
  // The comparisons are strict, so rectangles that merely share an edge don't overlap. One shrunk
  // to a point still overlaps a rectangle it lies strictly inside.
  bool Overlaps(const Bounds& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The upright box around the four projected corners, starting from the first corner and widening
// with the others. For a rotated object it is larger than the object itself. The object must have
// a RectTransform.
Bounds ScreenBounds(const engine::GameObject& obj) {
  const engine::Quad q = obj.GetComponent<engine::ui::RectTransform>()->ScreenQuad();
  Bounds b{q.p[0].x, q.p[0].y, q.p[0].x, q.p[0].y};
  for (const engine::Vector2& p : q.p) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

// The snapshot marks a free cell with -1; a block of any colour makes this false.
bool AllEmpty(const nlohmann::json& state) {
  for (const nlohmann::json& row : state.at("board").at("cells"))
    for (const nlohmann::json& cell : row)
      if (cell != -1) return false;
  return true;
}

class MainSceneUiTest : public ShippedGameFixture {
 protected:
  // Looked up anew on each call, because every Start builds another game; a reference kept from
  // before a Start is stale.
  LostScript& Lost() const { return *MainCanvas::Main()->lostScript; }
};

TEST_F(MainSceneUiTest, TheGameOverButtonsNeverOverlapWhileTheyPopIn) {
  // Plays the last move by hand instead of calling FinishedGame, which would run through the very
  // frames this test has to watch.
  Start(LastMovePrefs());
  bot().Play({0, 0, 0});
  ASSERT_EQ(GameState(), "Waiting");
  // The four buttons and the best-score panel share the space, giving ten pairs to compare in each
  // frame.
  const std::array<const engine::GameObject*, 5> parts = {Lost().playButton, Lost().moreButton, Lost().rateButton,
                                                          Lost().soundButton, Lost().bestPanel};
  int frames = 0;
  while (GameState() != "GameOver" && frames++ < 600) {
    bot().Step();
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        // A part that hasn't appeared yet takes no room on screen, so only pairs with both parts
        // active are compared.
        if (!parts[i]->activeInHierarchy() || !parts[j]->activeInHierarchy()) continue;
        EXPECT_FALSE(ScreenBounds(*parts[i]).Overlaps(ScreenBounds(*parts[j])))
            << parts[i]->name() << " and " << parts[j]->name() << " at frame " << frames;
      }
  }
  for (int k = 0; k < 20; ++k) bot().Step();  // the last pop settles
  // Compared exactly: a pop that stops at 0.99 or overshoots and stays there fails.
  for (const engine::GameObject* button : parts) EXPECT_EQ(button->transform().localScale().x, 1.0f) << button->name();
}

TEST_F(MainSceneUiTest, AfterTryAgainNothingOfThePanelIsLeftOverTheEmptiedBoard) {
  FinishedGame();
  TapButton("playButton");
  ASSERT_TRUE(AllEmpty(State())) << "try-again empties the board at once";
  // Taken after the tap, from the same game; the group's alpha tells when the panel as a whole
  // begins to fade.
  const engine::ui::CanvasGroup& group = *Lost().group;
  // Up to the panel's own fade-out, which covers whatever it still holds.
  int frames = 0;
  while (group.alpha() == 1.0f && frames++ < 600) bot().Step();
  std::vector<engine::ui::Graphic*> graphics;
  Lost().gameObject().GetComponentsInChildren(graphics);
  for (const engine::ui::Graphic* g : graphics) {
    const Bounds b = ScreenBounds(g->gameObject());
    // A graphic counts as gone if it is disabled, fully transparent, shrunk to nothing or moved
    // off past the top edge: one reaching from y = -300 to -20 has a bottom below 0 and isn't
    // seen.
    const bool seen = g->enabled() && g->color().a > 0 && b.Area() > 0 && b.bottom > 0;
    EXPECT_FALSE(seen) << g->gameObject().name() << " is still on screen";
  }
}

// The debug level select (F3, then F2) at shapes from tall to wide: its table of entries sits
// centred across the panel and inside it; a tap on an open entry chooses it and closes it.
TEST_F(MainSceneUiTest, LevelSelectTableSitsInItsPanelAndChooses) {
  // The stored maxlevel of 3 lets the second entry be chosen at the end of the test.
  Start(R"({"timeplay": 1, "maxlevel": 3})");
  // The level select is a sibling of the game-over panel, so it is found through their common
  // parent.
  const engine::GameObject& panel = *Lost().gameObject().parent()->FindChild("LevelSelect");
  const SelectLevelScript& select = *panel.GetComponent<SelectLevelScript>();
  bot().Key("f3");
  // The keys are sent in separate frames, so the first has been handled before the second arrives.
  bot().Step(2);
  bot().Key("f2");
  bot().Step(2);
  ASSERT_TRUE(panel.activeInHierarchy());
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{400, 900}, std::pair{768, 1024}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    bot().app().Resize(w, h);
    bot().Step(2);
    // Measured after the resize and two frames of layout; bounds from an earlier shape would be
    // out of date.
    const Bounds box = ScreenBounds(panel);
    // Starts from the first entry and grows to enclose them all, so the list must not be empty.
    Bounds table = ScreenBounds(select.listUnit.front()->gameObject());
    for (const ItemUnit* unit : select.listUnit) {
      const Bounds b = ScreenBounds(unit->gameObject());
      table = {std::min(table.left, b.left), std::min(table.top, b.top), std::max(table.right, b.right),
               std::max(table.bottom, b.bottom)};
    }
    // Centred means equal side margins, with 1.5 pixels allowed for rounding: margins of 40 and 41
    // pass, 40 and 42 don't.
    EXPECT_NEAR(table.left - box.left, box.right - table.right, 1.5f);
    EXPECT_GT(table.top, box.top);
    EXPECT_LT(table.bottom, box.bottom);
  }
  // Back to the first size, and the entry is measured again there, because the tap needs its
  // present position.
  bot().app().Resize(540, 960);
  bot().Step(2);
  const Bounds second = ScreenBounds(select.listUnit[1]->gameObject());
  bot().Tap({(second.left + second.right) / 2, (second.top + second.bottom) / 2});
  bot().Step(20);
  EXPECT_FALSE(panel.activeInHierarchy());
  // Entries count from 0 and levels from 1, so the entry at index 1 stores level 2.
  EXPECT_EQ(State().at("prefs").at("level"), 2);
}

TEST_F(MainSceneUiTest, HomeShowsTheBestScore) {
  FinishedGame();
  // Read while the game-over screen is up, then compared with the text on the home panel.
  // Requiring more than 0 keeps a label that was left at zero from passing.
  const int best = State().at("best");
  ASSERT_GT(best, 0);
  TapButton("moreButton");
  ASSERT_TRUE(bot().StepUntil([](const nlohmann::json& s) { return s.value("state", "") == "Home"; }, 600));
  EXPECT_EQ(Lost().startGameScript->bestText->text(), std::to_string(best));
}

// The first leaderboard of a player never signed in: the button spins from the tap until the
// leaderboard is up.
TEST_F(MainSceneUiTest, LeaderboardButtonSpinsWhileSigningIn) {
  FinishedGame();
  // On the game-over screen `soundButton` is the leaderboard button; the spinner is its child.
  const engine::GameObject& spinner = *Lost().soundButton->FindChild("SigningIn");
  EXPECT_FALSE(spinner.activeSelf());
  TapButton("soundButton");
  bot().Step();
  // Checks the whole parent chain here, as the spinner has to be visible. The checks before and
  // after look at its own flag, so a hidden parent can't make them pass.
  EXPECT_TRUE(spinner.activeInHierarchy());
  ASSERT_TRUE(bot().StepUntil(
      [](const nlohmann::json& s) { return s.at("panels").at("leaderboard").at("shown").get<bool>(); }, 200));
  // One more frame lets the button react to the leaderboard being up before the spinner is
  // checked.
  bot().Step();
  EXPECT_FALSE(spinner.activeSelf());
}

TEST_F(MainSceneUiTest, HomeLeadsToTheHomePanelOverANewGameAndATapPlaysIt) {
  FinishedGame();
  // On the game-over screen `moreButton` is the one that leads home.
  TapButton("moreButton");
  ASSERT_TRUE(bot().StepUntil([](const nlohmann::json& s) { return s.value("state", "") == "Home"; }, 600));
  // This is a copy of the state at this moment, so it is fetched again after the tap and the fade.
  nlohmann::json s = State();
  EXPECT_TRUE(s.at("panels").at("home").at("shown").get<bool>());
  EXPECT_FALSE(s.at("panels").at("hud").at("shown").get<bool>());
  EXPECT_FALSE(s.at("panels").at("gameOver").at("shown").get<bool>());
  EXPECT_TRUE(AllEmpty(s)) << "never the finished board";
  EXPECT_EQ(s.at("score"), 0);
  bot().Step(60);  // the new game deals behind the panel

  bot().Tap({270, 500});  // on the panel, not on its button
  // Checked before the fade is stepped: the game is already running while the panel is still
  // disappearing.
  EXPECT_EQ(GameState(), "Ingame");
  // 20 frames at 1/60 s are about 0.33 s, just over the 0.3 s fade.
  bot().Step(kFadeFrames);
  s = State();
  EXPECT_FALSE(s.at("panels").at("home").at("shown").get<bool>());
  EXPECT_TRUE(s.at("panels").at("hud").at("shown").get<bool>());
  EXPECT_TRUE(bot().WaitUntilPlayable());
  EXPECT_EQ(State().value("state", ""), "Ingame");
}

TEST_F(MainSceneUiTest, TheHomePanelsOwnButtonDoesNotStartTheGame) {
  FinishedGame();
  TapButton("moreButton");
  ASSERT_TRUE(bot().StepUntil([](const nlohmann::json& s) { return s.value("state", "") == "Home"; }, 600));
  TapButton("homeMoreButton");
  // A tap on the panel elsewhere starts the game, so staying in Home shows that the button kept
  // this tap to itself.
  EXPECT_EQ(GameState(), "Home");
  // Looks at the very last log line, so anything logged between the tap and this check would break
  // it.
  EXPECT_EQ(logLines.back(), "Open URL https://play.google.com/store/apps/developer?id=Octile+Studio");
}

TEST_F(MainSceneUiTest, RateOpensTheStorePageAndTheLeaderboardOpensOverTheScreen) {
  FinishedGame();
  TapButton("rateButton");
  // Checked before the leaderboard is opened, since signing in may add log lines of its own.
  EXPECT_EQ(logLines.back(), "Open URL https://play.google.com/store/apps/details?id=com.octile.game");
  TapButton("soundButton");
  bot().Step(120);  // signed in, the score reported, the board shown
  EXPECT_TRUE(State().at("panels").at("leaderboard").at("shown").get<bool>());
  EXPECT_EQ(GameState(), "GameOver") << "neither leaves the screen";
}

TEST_F(MainSceneUiTest, EveryButtonIsInTheSnapshotWhereATapReachesIt) {
  Start();
  // Buttons of closed panels are listed too, with `shown` false, so the names can be checked
  // without opening each panel.
  const nlohmann::json buttons = State().at("buttons");
  for (const char* name : {"hudPauseButton", "playButton", "moreButton", "rateButton", "soundButton",
                           "pauseResumeButton", "pauseRestartButton", "pauseSoundButton", "pauseMusicButton",
                           "pauseRateButton", "pauseMoreButton", "pauseQuitButton", "homeMoreButton"})
    EXPECT_TRUE(buttons.contains(name)) << name;
  EXPECT_TRUE(buttons.at("hudPauseButton").at("shown").get<bool>());
  EXPECT_FALSE(buttons.at("pauseResumeButton").at("shown").get<bool>());
  const nlohmann::json hud = State().at("panels").at("hud");
  // A rect is left, top, right, bottom in the same pixels as the centre, so the centre can be
  // compared with it directly.
  const float x = buttons.at("hudPauseButton").at("center").at(0), y = buttons.at("hudPauseButton").at("center").at(1);
  EXPECT_TRUE(x > hud.at("rect").at(0).get<float>() && x < hud.at("rect").at(2).get<float>() &&
              y > hud.at("rect").at(1).get<float>() && y < hud.at("rect").at(3).get<float>())
      << "inside the HUD it belongs to";
}

// The game-over screen's leaderboard button was reported as `soundButton` alone: scripts tapped
// the wrong one. Each button says what it does, and where a tap reaches it.
TEST_F(MainSceneUiTest, EveryButtonSaysWhatItDoesAndWhereItIsHit) {
  Start();
  const nlohmann::json buttons = State().at("buttons");
  // Actions are not unique and don't follow the names: `rate` and `more` each appear twice, and
  // `soundButton` opens the leaderboard while `pauseSoundButton` is the one for sound.
  const std::pair<const char*, const char*> actions[] = {
      {"hudPauseButton", "pause"},
      {"playButton", "tryAgain"},
      {"moreButton", "home"},
      {"rateButton", "rate"},
      {"soundButton", "leaderboard"},
      {"pauseResumeButton", "resume"},
      {"pauseRestartButton", "restart"},
      {"pauseSoundButton", "sound"},
      {"pauseMusicButton", "music"},
      {"pauseRateButton", "rate"},
      {"pauseMoreButton", "more"},
      {"pauseQuitButton", "quit"},
      {"homeMoreButton", "more"},
      {"leaderboardCloseButton", "close"},
  };
  for (const auto& [name, action] : actions) {
    SCOPED_TRACE(name);
    // Fatal, because reading a missing name from the const snapshot just below would throw.
    ASSERT_TRUE(buttons.contains(name));
    const nlohmann::json& b = buttons.at(name);
    EXPECT_EQ(b.at("action"), action);
    const float x = b.at("center").at(0), y = b.at("center").at(1);
    const nlohmann::json& r = b.at("rect");
    EXPECT_TRUE(r.at(0) < x && x < r.at(2) && r.at(1) < y && y < r.at(3)) << r;
  }
  // A tap just inside a corner of the rect is a tap on the button.
  const nlohmann::json& rect = buttons.at("hudPauseButton").at("rect");
  // Two pixels in from the top left corner is far from the centre that other taps use, so it tests
  // the reported edges.
  bot().Tap({rect.at(0).get<float>() + 2, rect.at(1).get<float>() + 2});
  // The 3 click frames run the action, and 60 more leave time for the state to settle.
  bot().Step(kClickFrames + 60);
  EXPECT_EQ(GameState(), "Pause");
}

}  // namespace
}  // namespace octile
