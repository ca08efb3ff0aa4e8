/*
 * Plays the shipped game through a bot to check what the back key does in each state: quit, pause,
 * resume, try again or nothing. Back sends one press and steps a frame, so the result can be read
 * as soon as it returns. Occupied counts the filled cells, which tells a try-again from the other
 * actions because it empties the board.
 */
#include "game/ui/ListenBackButton.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "game/ShippedGameFixture.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/Grid.h"

namespace octile {
namespace {

using S = MainState::State;

class ListenBackButtonTest : public ShippedGameFixture {
 protected:
  void Back() {
    bot().Back();
    bot().Step();
  }
  int Occupied() const {
    int n = 0;
    for (const auto& row : MainObjControl::Instant()->grid->grid)
      for (const CubeUnit* cell : row) n += cell != nullptr;
    return n;
  }
};

TEST_F(ListenBackButtonTest, TheBackKeyActsByState) {
  const struct {
    S from;
    S to;
    bool quits;
  } cases[] = {
      {S::Home, S::Home, true},
      {S::Ingame, S::Pause, false},
      {S::Waiting, S::Waiting, false},
      {S::Exit, S::Exit, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MainState::Name(c.from));
    // Each case starts the game afresh, so the quit requested in the Home case does not show up in
    // the later ones.
    Start();
    bot().PlayGame(play::GameBot::Strategy::FirstFit, 1);
    ASSERT_GT(Occupied(), 0);
    MainState::SetState(c.from);
    Back();
    EXPECT_EQ(MainState::state, c.to);
    EXPECT_EQ(bot().app().quitRequested(), c.quits);
    EXPECT_GT(Occupied(), 0) << "no try-again";
  }
}

TEST_F(ListenBackButtonTest, OnTheGameOverScreenItIsTryAgain) {
  FinishedGame();
  ASSERT_GT(Occupied(), 0);
  Back();
  EXPECT_EQ(Occupied(), 0) << "try-again clears the board at once";
  EXPECT_TRUE(bot().StepUntil([](const nlohmann::json& s) { return s.value("state", "") == "Ingame"; }, 600))
      << "and a new game follows";
}

TEST_F(ListenBackButtonTest, InPauseItResumesOnceThePanelHasFadedIn) {
  Start();
  Back();
  ASSERT_EQ(MainState::state, S::Pause);
  // This wait must also outlast the 0.2 s gap checked in the next test, or the second press would
  // be ignored.
  bot().Step(kFadeFrames);
  Back();
  EXPECT_EQ(MainState::state, S::Ingame);
}

TEST_F(ListenBackButtonTest, APressWithinAFifthOfAGameSecondOfTheLastIsIgnored) {
  const struct {
    float timeScale;
    int framesBetween;  // at 1/60 s
    bool second;        // the second press is handled
  } cases[] = {
      {1, 6, false},      // 0.1 s
      {1, 12, false},     // 0.2 s: not more than the gap
      {1, 13, true},      // 0.2167 s
      {0.5f, 18, false},  // 0.3 s of frames, 0.15 s of game time
      {0.5f, 30, true},   // 0.25 s of game time
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeScale << " x " << c.framesBetween);
    Start();
    engine::Time::SetTimeScale(c.timeScale);
    MainState::SetState(S::Waiting);  // ignored, but it counts as handled
    Back();
    MainState::SetState(S::Ingame);
    // Back steps one frame itself, so one less here puts the two presses exactly framesBetween
    // frames apart.
    bot().Step(c.framesBetween - 1);
    Back();
    EXPECT_EQ(MainState::state, c.second ? S::Pause : S::Ingame);
    engine::Time::SetTimeScale(1);
  }
}

}  // namespace
}  // namespace octile
