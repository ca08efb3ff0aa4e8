// The screens as the shipped scene builds them: the game-over buttons' bindings and layout,
// the home panel reached from the game-over screen, and what is left on screen after try-again.
#include "game/app/MainSceneUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ShippedGameFixture.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainState.h"
#include "game/ui/LostScript.h"
#include "game/ui/StartGameScript.h"

namespace octile {
namespace {

struct Bounds {
  float left, top, right, bottom;
  float Area() const { return std::max(0.0f, right - left) * std::max(0.0f, bottom - top); }
  bool Overlaps(const Bounds& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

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

bool AllEmpty(const nlohmann::json& state) {
  for (const nlohmann::json& row : state.at("board").at("cells"))
    for (const nlohmann::json& cell : row)
      if (cell != -1) return false;
  return true;
}

class MainSceneUiTest : public ShippedGameFixture {
 protected:
  LostScript& Lost() const { return *MainCanvas::Main()->lostScript; }
};

TEST_F(MainSceneUiTest, TheGameOverButtonsNeverOverlapWhileTheyPopIn) {
  Start(LastMovePrefs());
  bot().Play({0, 0, 0});
  ASSERT_EQ(GameState(), "Waiting");
  const std::array<const engine::GameObject*, 5> parts = {Lost().playButton, Lost().moreButton, Lost().rateButton,
                                                          Lost().soundButton, Lost().bestPanel};
  int frames = 0;
  while (GameState() != "GameOver" && frames++ < 600) {
    bot().Step();
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        if (!parts[i]->activeInHierarchy() || !parts[j]->activeInHierarchy()) continue;
        EXPECT_FALSE(ScreenBounds(*parts[i]).Overlaps(ScreenBounds(*parts[j])))
            << parts[i]->name() << " and " << parts[j]->name() << " at frame " << frames;
      }
  }
  for (int k = 0; k < 20; ++k) bot().Step();  // the last pop settles
  for (const engine::GameObject* button : parts) EXPECT_EQ(button->transform().localScale().x, 1.0f) << button->name();
}

TEST_F(MainSceneUiTest, AfterTryAgainNothingOfThePanelIsLeftOverTheEmptiedBoard) {
  FinishedGame();
  TapButton("playButton");
  ASSERT_TRUE(AllEmpty(State())) << "try-again empties the board at once";
  const engine::ui::CanvasGroup& group = *Lost().group;
  // Up to the panel's own fade-out, which covers whatever it still holds.
  int frames = 0;
  while (group.alpha() == 1.0f && frames++ < 600) bot().Step();
  std::vector<engine::ui::Graphic*> graphics;
  Lost().gameObject().GetComponentsInChildren(graphics);
  for (const engine::ui::Graphic* g : graphics) {
    const Bounds b = ScreenBounds(g->gameObject());
    const bool seen = g->enabled() && g->color().a > 0 && b.Area() > 0 && b.bottom > 0;
    EXPECT_FALSE(seen) << g->gameObject().name() << " is still on screen";
  }
}

TEST_F(MainSceneUiTest, HomeShowsTheBestScore) {
  FinishedGame();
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
  const engine::GameObject& spinner = *Lost().soundButton->FindChild("SigningIn");
  EXPECT_FALSE(spinner.activeSelf());
  TapButton("soundButton");
  bot().Step();
  EXPECT_TRUE(spinner.activeInHierarchy());
  ASSERT_TRUE(bot().StepUntil(
      [](const nlohmann::json& s) { return s.at("panels").at("leaderboard").at("shown").get<bool>(); }, 200));
  bot().Step();
  EXPECT_FALSE(spinner.activeSelf());
}

TEST_F(MainSceneUiTest, HomeLeadsToTheHomePanelOverANewGameAndATapPlaysIt) {
  FinishedGame();
  TapButton("moreButton");
  ASSERT_TRUE(bot().StepUntil([](const nlohmann::json& s) { return s.value("state", "") == "Home"; }, 600));
  nlohmann::json s = State();
  EXPECT_TRUE(s.at("panels").at("home").at("shown").get<bool>());
  EXPECT_FALSE(s.at("panels").at("hud").at("shown").get<bool>());
  EXPECT_FALSE(s.at("panels").at("gameOver").at("shown").get<bool>());
  EXPECT_TRUE(AllEmpty(s)) << "never the finished board";
  EXPECT_EQ(s.at("score"), 0);
  bot().Step(60);  // the new game deals behind the panel

  bot().Tap({270, 500});  // on the panel, not on its button
  EXPECT_EQ(GameState(), "Ingame");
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
  EXPECT_EQ(GameState(), "Home");
  EXPECT_EQ(logLines.back(), "Open URL https://play.google.com/store/apps/developer?id=Octile+Studio");
}

TEST_F(MainSceneUiTest, RateOpensTheStorePageAndTheLeaderboardOpensOverTheScreen) {
  FinishedGame();
  TapButton("rateButton");
  EXPECT_EQ(logLines.back(), "Open URL https://play.google.com/store/apps/details?id=com.octile.game");
  TapButton("soundButton");
  bot().Step(120);  // signed in, the score reported, the board shown
  EXPECT_TRUE(State().at("panels").at("leaderboard").at("shown").get<bool>());
  EXPECT_EQ(GameState(), "GameOver") << "neither leaves the screen";
}

TEST_F(MainSceneUiTest, EveryButtonIsInTheSnapshotWhereATapReachesIt) {
  Start();
  const nlohmann::json buttons = State().at("buttons");
  for (const char* name : {"hudPauseButton", "playButton", "moreButton", "rateButton", "soundButton",
                           "pauseResumeButton", "pauseRestartButton", "pauseSoundButton", "pauseMusicButton",
                           "pauseRateButton", "pauseMoreButton", "pauseQuitButton", "homeMoreButton"})
    EXPECT_TRUE(buttons.contains(name)) << name;
  EXPECT_TRUE(buttons.at("hudPauseButton").at("shown").get<bool>());
  EXPECT_FALSE(buttons.at("pauseResumeButton").at("shown").get<bool>());
  const nlohmann::json hud = State().at("panels").at("hud");
  const float x = buttons.at("hudPauseButton").at("center").at(0), y = buttons.at("hudPauseButton").at("center").at(1);
  EXPECT_TRUE(x > hud.at("rect").at(0).get<float>() && x < hud.at("rect").at(2).get<float>() &&
              y > hud.at("rect").at(1).get<float>() && y < hud.at("rect").at(3).get<float>())
      << "inside the HUD it belongs to";
}

}  // namespace
}  // namespace octile
