// The watch over a demo run: games recorded one by one, and the faults a soak looks for.
#include "game/sim/DemoWatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/sim/DemoHost.h"

namespace octile {
namespace {

constexpr float kFrame = 1.0f / 60;

class DemoWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DemoHost::Options options;
    options.assetDir = OCTILE_ASSET_DIR;
    options.seed = 3;
    options.timeScale = 8;
    std::string error;
    host = DemoHost::Start(options, error);
    ASSERT_TRUE(host) << error;
  }
  ~DemoWatchTest() override {
    host.reset();
    MainState::SetState(MainState::State::Home);
  }
  // Frames until `done`, at most `limit`; true when it came.
  template <class Done>
  bool StepUntil(Done done, int limit) {
    for (int n = 0; n < limit && !done(); ++n) host->Step();
    return done();
  }

  std::unique_ptr<DemoHost> host;
};

TEST_F(DemoWatchTest, RecordsEachGameWithItsOwnMovesAndDeals) {
  DemoWatch& watch = host->watch();
  ASSERT_TRUE(StepUntil([&] { return watch.games().size() == 1; }, 30000));
  EXPECT_EQ(watch.currentGameMoves(), 0u) << "between games";
  ASSERT_TRUE(StepUntil([&] { return watch.currentGameMoves() == 2; }, 30000));
  EXPECT_EQ(watch.moves(), watch.games().front().moves + 2);
  ASSERT_TRUE(StepUntil([&] { return watch.games().size() == 2; }, 60000));
  std::uint64_t moves = 0;
  for (const DemoWatch::Game& g : watch.games()) {
    SCOPED_TRACE(moves);
    EXPECT_GT(g.moves, 0u);
    // Three pieces a deal; the last deal may go unused but for the piece that ended the game.
    EXPECT_LE(g.moves, 3 * g.deals);
    EXPECT_GE(g.moves + 3, 3 * g.deals);
    EXPECT_GE(g.score, static_cast<int>(g.moves)) << "a point a cell at least";
    EXPECT_GT(g.seconds, 4.0 * static_cast<double>(g.moves)) << "the demo's pace: over 4 s a move";
    moves += g.moves;
  }
  EXPECT_LE(moves, watch.moves());
  EXPECT_EQ(watch.refused(), 0u);
  EXPECT_EQ(watch.faultCount(), 0u);
}

TEST_F(DemoWatchTest, AFullLineLeftAfterAMoveIsAFault) {
  DemoWatch& watch = host->watch();
  MainObjControl& reg = *MainObjControl::Instant();
  for (int frame = 0; frame < 3000 && watch.moves() == 0; ++frame) {
    host->app().Step(kFrame);
    if (watch.moves() > 0) {
      // As if the clearing had missed row 7.
      for (int c = 0; c < reg.grid->numberCol; ++c)
        if (!reg.grid->grid[7][c]) reg.grid->grid[7][c] = reg.pattemCreater->CreateABlockNew({float(c), 7}, 1, 0);
    }
    watch.AfterFrame();
  }
  ASSERT_EQ(watch.faultCount(), 1u);
  EXPECT_NE(watch.faults().front().find("row 7 is full after a move"), std::string::npos) << watch.faults().front();
}

TEST_F(DemoWatchTest, ADemoThatStopsMovingIsAFaultOncePerQuietSpell) {
  DemoWatch& watch = host->watch();
  NextViewerControl& rack = *MainObjControl::Instant()->nextViewerCtr;
  ASSERT_TRUE(StepUntil([&] { return rack.listView[0]->state != NextViewer::State::Null; }, 600));
  rack.SetAllBlock();  // nothing left to play, and no deal comes
  const int quiet = static_cast<int>(DemoWatch::kStallSeconds * 2 / (8 * kFrame));
  for (int n = 0; n < quiet; ++n) host->Step();
  ASSERT_EQ(watch.faultCount(), 1u);
  EXPECT_NE(watch.faults().front().find("no move for 120 game seconds"), std::string::npos);
}

}  // namespace
}  // namespace octile
