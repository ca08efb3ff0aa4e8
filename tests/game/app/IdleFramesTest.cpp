// The shipped game at rest draws nothing, and what the player does draws in its own frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "game/ShippedGameFixture.h"

namespace octile {
namespace {

class IdleFramesTest : public ShippedGameFixture {
 protected:
  std::uint64_t drawn() { return bot().app().drawnFrames(); }
  // Frames stepped and how many of them were drawn.
  std::uint64_t DrawnIn(int frames) {
    const std::uint64_t before = drawn();
    bot().Step(frames);
    return drawn() - before;
  }
};

TEST_F(IdleFramesTest, AStillBoardDrawsNoFrame) {
  Start();
  bot().Step(120);  // the rack's grow-in and any settling
  EXPECT_EQ(DrawnIn(600), 0u);
  EXPECT_EQ(State().at("drawnFrames").get<std::uint64_t>(), drawn());
}

TEST_F(IdleFramesTest, TheBackKeyDrawsAtOnceAndEachStepOfThePanelsFadeIsDrawn) {
  Start();
  bot().Step(120);
  bot().Back();
  EXPECT_EQ(DrawnIn(1), 1u);
  double alpha = State().at("panels").at("pause").at("alpha").get<double>();
  int fadeSteps = 0;
  for (int i = 0; i < 2 * kFadeFrames; ++i) {
    const std::uint64_t frameDrawn = DrawnIn(1);
    const double now = State().at("panels").at("pause").at("alpha").get<double>();
    if (now != alpha) {
      ++fadeSteps;
      EXPECT_EQ(frameDrawn, 1u) << "alpha " << alpha << " to " << now;
    }
    alpha = now;
  }
  EXPECT_GT(fadeSteps, kFadeFrames / 2);
  EXPECT_TRUE(PanelShown("pause"));
  EXPECT_EQ(DrawnIn(120), 0u);  // the open panel holds still
}

TEST_F(IdleFramesTest, ADraggedPieceDrawsEachPointerMove) {
  Start();
  bot().Step(120);
  const nlohmann::json s = State();
  const engine::Vector2 slot = play::GameBot::SlotCenter(s, 0);
  bot().Press(slot);
  bot().Step(60);  // picked up and grown
  for (int i = 1; i <= 3; ++i) {
    bot().MoveTo(slot + engine::Vector2{0, -20.0f * static_cast<float>(i)});
    EXPECT_EQ(DrawnIn(1), 1u) << "move " << i;
  }
}

}  // namespace
}  // namespace octile
