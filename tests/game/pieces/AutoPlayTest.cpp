// The demo autoplay in the shipped game scene, on the manual clock: its start, the moves it
// plays, its wait for a piece, and its pacing around a game over.
#include "game/pieces/AutoPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/core/Transform.h"
#include "game/app/GameScenes.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/pieces/PlaneView.h"
#include "game/settings/Settings.h"
#include "game/ui/LostScript.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFirstDealFrame = 1 + 42;  // 0.7 s after the scene's first frame

using Cells = std::set<std::pair<int, int>>;

class AutoPlayTest : public ::testing::Test {
 protected:
  ~AutoPlayTest() override {
    app_.reset();
    engine::Log::SetListener({});
    MainState::SetState(MainState::State::Home);
  }

  // A returning player has played before; a new one gets the tutorial on a first start.
  void Open(bool demo, bool returning = true) {
    if (returning) data_.Write("prefs.json", R"({"timeplay": 1})");
    engine::AppConfig config;
    config.assetDir = OCTILE_ASSET_DIR;
    config.dataDir = data_.path();
    config.seed = 5;
    app_ = std::make_unique<engine::App>(config);
    GameOptions options;
    options.demo = demo;
    options.demoTimeScale = 1;  // the Part's seconds are frames at 60 a second
    ASSERT_FALSE(RegisterScenes(app_->scenes(), config.assetDir, options).has_value());
    engine::Log::SetListener([this](std::string_view line) { log_.emplace_back(line); });
    app_->scenes().Load("MainScene");
    Step();  // the Starts
  }
  static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)) + 1; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_->Step(kFrame);
  }
  // Frames stepped until `done` holds, at most `limit`.
  template <class Done>
  int StepUntil(Done done, int limit = 2000) {
    int n = 0;
    while (!done() && n < limit) {
      Step();
      ++n;
    }
    EXPECT_TRUE(done()) << "not within " << limit << " frames";
    return n;
  }

  MainObjControl& reg() const { return *MainObjControl::Instant(); }
  NextViewer& slot(int k) const { return *reg().nextViewerCtr->listView[static_cast<std::size_t>(k)]; }
  bool Carrying() const { return reg().planeViewCrt->state == PlaneView::State::Drag; }
  Cells Occupied() const {
    Cells cells;
    for (int r = 0; r < reg().grid->numberRow; ++r)
      for (int c = 0; c < reg().grid->numberCol; ++c)
        if (reg().grid->grid[r][c]) cells.emplace(r, c);
    return cells;
  }
  void Occupy(int r, int c) {
    CubeUnit* cell = reg().pattemCreater->CreateABlockNew({static_cast<float>(c), static_cast<float>(r)}, 1, 2);
    cell->row = r;
    cell->col = c;
    reg().grid->grid[r][c] = cell;
  }
  // Slot k holds `type`, unturned, in `state`.
  void Deal(int k, Types type, NextViewer::State state) {
    const engine::Vector3 at = slot(k).transform().position();
    slot(k).SetPattem(reg().pattemCreater->Create(type, {at.x, at.y}, slot(k).scale), type, 0);
    slot(k).state = state;
  }
  // The cells slot k's piece covers with its first cell on the first (row, col), bottom row
  // first and left to right, where every cell is on the board and free.
  Cells FirstFitCells(int k) const {
    const std::vector<CubeUnit*>& piece = slot(k).listBlock;
    const Cells taken = Occupied();
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        Cells cells;
        for (const CubeUnit* cell : piece)
          cells.emplace(r + cell->indexRow - piece.front()->indexRow, c + cell->indexCol - piece.front()->indexCol);
        const bool fits = std::all_of(cells.begin(), cells.end(), [&](const std::pair<int, int>& rc) {
          return rc.first >= 0 && rc.second >= 0 && rc.first < 8 && rc.second < 8 && !taken.count(rc);
        });
        if (fits) return cells;
      }
    return {};
  }

  ::test::TempFolder data_;
  std::unique_ptr<engine::App> app_;
  std::vector<std::string> log_;
};

TEST_F(AutoPlayTest, StartSetsTheTimeScaleAndTakesOverTheDragAndTheGameOverScreen) {
  Open(true);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(reg().planeViewCrt->isAuto);
  EXPECT_TRUE(MainCanvas::Main()->lostScript->isAuto);
}

// On a first start the demo plays an ordinary game and leaves the tutorial to the player.
TEST_F(AutoPlayTest, FirstStartLeavesTutorial) {
  Open(true, false);
  EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Normal);
  EXPECT_EQ(Settings::GetTimePlay(), 0);
  Step(200);
  EXPECT_FALSE(Occupied().empty()) << "the demo has played";
}

TEST_F(AutoPlayTest, WithoutTheDemoThePlayerHasTheGame) {
  Open(false);
  EXPECT_FALSE(reg().planeViewCrt->isAuto);
  EXPECT_FALSE(MainCanvas::Main()->lostScript->isAuto);
  Step(400);
  EXPECT_TRUE(Occupied().empty());
}

TEST_F(AutoPlayTest, PicksUpASecondAfterItsStartAndDropsOnTheFirstFit) {
  Open(true);
  Step(kFirstDealFrame);
  // Row 0 too full for the L's foot of three, so the first fit is not the corner (and clears
  // no line); slot 0 dealt again in the last frame before the pick-up, so the piece is still
  // growing in when it is taken.
  for (int c : {0, 1, 2, 3, 6}) Occupy(0, c);
  Step(59 - 1 - kFirstDealFrame);
  slot(0).SetAllBlock();
  Deal(0, Types::L1, NextViewer::State::Show);
  const Cells before = Occupied();
  const Cells expected = FirstFitCells(0);
  ASSERT_FALSE(expected.empty()) << "the piece in slot 0 fits";
  const int toPickUp = StepUntil([&] { return Carrying(); });
  EXPECT_EQ(59 + toPickUp, 61) << "picked up in the first frame a second after the start";
  auto parked = [&] {
    return std::all_of(slot(0).listBlock.begin(), slot(0).listBlock.end(),
                       [](const CubeUnit* c) { return c->transform().position().y < -50; });
  };
  EXPECT_TRUE(parked()) << "the slot's own cells are parked while the copy is carried";
  Step(FramesFor(slot(0).duration));
  EXPECT_TRUE(parked()) << "the cut grow-in does not bring them back";

  const int toDrop = StepUntil([&] { return !Carrying(); }) + FramesFor(slot(0).duration);
  EXPECT_NEAR(toDrop * kFrame, 0.4f + AutoPlay::kMoveDuration, 2.5f * kFrame);
  Cells placed;
  for (const auto& rc : Occupied())
    if (!before.count(rc)) placed.insert(rc);
  EXPECT_EQ(placed, expected);
  EXPECT_EQ(slot(0).state, NextViewer::State::Null);
}

TEST_F(AutoPlayTest, AnEmptyRackIsWaitedOutFrameByFrame) {
  Open(true);
  Step(kFirstDealFrame);
  reg().nextViewerCtr->SetAllBlock();
  Step(120);  // well past the demo's first look
  EXPECT_FALSE(Carrying());
  reg().nextViewerCtr->GetNewPattems();
  Step();
  EXPECT_TRUE(Carrying()) << "the demo looks again every frame";
}

// Tries again 10.7 s after the ending drop and picks up 3 s later.
TEST_F(AutoPlayTest, TryAgainTiming) {
  Open(true);
  Step(kFirstDealFrame);
  // Free: two cells apart in every row and every column, none beside another. A dot fills
  // one without completing a line; the domino then fits nowhere, and the game is over.
  reg().nextViewerCtr->SetAllBlock();
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if ((r + c) % 4 != 0) Occupy(r, c);
  Deal(0, Types::O0, NextViewer::State::Show);
  Deal(1, Types::I0, NextViewer::State::Hide);

  StepUntil([] { return MainState::state == MainState::State::GameOver; });
  EXPECT_EQ(Occupied().size(), 64u - 16 + 1) << "the dot went in, no line went";
  const int toTryAgain = StepUntil([&] { return Occupied().empty(); });
  EXPECT_EQ(toTryAgain, 642) << "2.2 s + 8.5 s of frames: try-again empties the board";
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "Wait game over"), 1);
  const int toPickUp = StepUntil([&] { return Carrying(); });
  EXPECT_EQ(toPickUp, 180) << "2 s + 1 s later the next game's first piece is picked up";
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
}

}  // namespace
}  // namespace octile
