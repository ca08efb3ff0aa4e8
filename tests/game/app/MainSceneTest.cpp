// The shipped scenes built from the real data: start-up, registries, the first game's
// opening, and the loading scene's hand-over.
#include <gtest/gtest.h>

#include <array>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/app/GameScenes.h"
#include "game/app/Loading.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/app/StateSnapshot.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/Tutorial.h"
#include "game/settings/PlayModeState.h"
#include "game/settings/Settings.h"
#include "game/ui/InGameScript.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

constexpr float kFrame = 0.05f;

class MainSceneTest : public ::testing::Test {
 protected:
  // A player who has started the game before, unless `firstStart`: no tutorial.
  void Open(bool firstStart = false) {
    engine::AppConfig config;
    config.video = engine::VideoMode::Headless;
    config.assetDir = OCTILE_ASSET_DIR;
    config.dataDir = dataDir_.path();
    config.seed = 11;
    config.waitForAssets = true;  // frame-exact: the game scene is built in the second frame
    app_ = std::make_unique<engine::App>(config);
    ASSERT_TRUE(app_->ok()) << app_->startError();
    ASSERT_FALSE(RegisterScenes(app_->scenes(), config.assetDir).has_value());
    app_->SetStateProvider(FillStateSnapshot);
    if (!firstStart) Settings::SetTimePlay(1);
  }
  void StartGame() {
    Open();
    app_->scenes().Load("MainScene");
    app_->Step(kFrame);  // Start: preload and the first Reset
  }

  // Frames stepped, after the current one, until every slot of the rack holds a piece.
  int FramesUntilDealt(float frame) {
    const NextViewerControl& rack = *MainObjControl::Instant()->nextViewerCtr;
    int frames = 0;
    while (rack.listView[0]->state == NextViewer::State::Null) {
      app_->Step(frame);
      ++frames;
      if (frames > 1000) break;
    }
    for (const NextViewer* slot : rack.listView) EXPECT_NE(slot->state, NextViewer::State::Null);
    return frames;
  }

  ::test::TempFolder dataDir_;
  std::unique_ptr<engine::App> app_;
};

// Row 0 holds two blocks of colour 2; score 57; slot 0 empty, L0 turned once, Plus unturned.
std::string SavedGame() {
  std::string text = "3-3-0-0-0-0-0-0-";
  for (int i = 0; i < 7 * 8; ++i) text += "0-";
  return text + "+57++L0-1+Plus-0";
}

// Whatever a previous game (or test) left in the game's globals, a built scene starts afresh.
TEST_F(MainSceneTest, BuildingTheSceneResetsTheGameState) {
  Open();
  MainState::SetState(MainState::State::GameOver);
  MainState::typePlay = MainState::TypePlay::Tutorial;
  PlayModeState::CURRENT_CUBE_COLOR = 4;
  app_->scenes().Load("MainScene");
  EXPECT_EQ(MainState::state, MainState::State::Home);
  EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Normal);
  EXPECT_EQ(PlayModeState::CURRENT_CUBE_COLOR, 0);
}

TEST_F(MainSceneTest, CreationSetsFrameRateTimeScaleAndRegistries) {
  Open();
  engine::Time::SetTimeScale(0.3f);
  engine::Time::SetTargetFrameRate(20);
  app_->scenes().Load("MainScene");
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_NE(MainObjControl::Instant(), nullptr);
  ASSERT_NE(MainCanvas::Main(), nullptr);
  EXPECT_NE(MainObjControl::Instant()->grid, nullptr);
  EXPECT_NE(MainObjControl::Instant()->pattemCreater, nullptr);
}

TEST_F(MainSceneTest, OnlyTheVeryFirstStartRunsTheTutorial) {
  Open(/*firstStart=*/true);
  app_->scenes().Load("MainScene");
  app_->Step(kFrame);
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
  EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Tutorial);
  EXPECT_EQ(Settings::GetTimePlay(), 1) << "counted at once, finished or not";
  MainObjControl& reg = *MainObjControl::Instant();
  EXPECT_FALSE(reg.screenCtr->gridMoving) << "the tutorial's board comes without the wave";
  for (int i = 0; i < 40; ++i) app_->Step(kFrame);  // past a first deal's 0.7 s
  EXPECT_EQ(reg.nextViewerCtr->listView[0]->state, NextViewer::State::Null) << "no deal";
  EXPECT_EQ(reg.nextViewerCtr->listView[2]->state, NextViewer::State::Null);
  EXPECT_EQ(reg.nextViewerCtr->listView[1]->myType, Types::I1);

  // The app is left during the tutorial and started again over the same store.
  app_->SendPause(true);
  app_.reset();
  Open(/*firstStart=*/true);  // the store is left as the first run wrote it
  app_->scenes().Load("MainScene");
  app_->Step(kFrame);
  EXPECT_EQ(MainState::typePlay, MainState::TypePlay::Normal);
  EXPECT_EQ(MainObjControl::Instant()->tutorial->state, Tutorial::State::Step0);
  EXPECT_FALSE(MainObjControl::Instant()->tutorial->finger->activeSelf());
}

TEST_F(MainSceneTest, FirstPiecesAreDealtSevenTenthsOfASecondAfterReset) {
  StartGame();  // Reset(false) ran in frame 1
  const NextViewerControl& rack = *MainObjControl::Instant()->nextViewerCtr;
  int frames = 1;
  while (rack.listView[0]->state == NextViewer::State::Null) {
    app_->Step(kFrame);
    ++frames;
    ASSERT_LT(frames, 100);
  }
  EXPECT_EQ(frames, 1 + 14) << "0.7 s at 0.05 s frames";
  for (const NextViewer* slot : rack.listView) EXPECT_NE(slot->state, NextViewer::State::Null);
}

TEST_F(MainSceneTest, TheFirstDealWaitsSevenTenthsOfAScaledSecond) {
  const struct {
    float frame;
    float timeScale;
    int frames;
  } cases[] = {
      {1.0f / 60, 1, 42}, {0.05f, 0.5f, 28},  // scaled time: 1.4 s of frames
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    Open();
    app_->scenes().Load("MainScene");
    app_->Step(c.frame);  // Start: preload and the first Reset
    engine::Time::SetTimeScale(c.timeScale);
    EXPECT_EQ(FramesUntilDealt(c.frame), c.frames);
    app_.reset();
  }
}

TEST_F(MainSceneTest, TheFirstGameShowsTheHudAtOnce) {
  StartGame();
  const InGameScript& hud = *MainCanvas::Main()->inGameScript;
  EXPECT_TRUE(hud.gameObject().activeSelf());
  EXPECT_EQ(hud.group->alpha(), 1.0f);
  EXPECT_EQ(hud.scoreInt, 0);
}

TEST_F(MainSceneTest, ASavedGameComesBackAtOnceWithoutTheWaveOrADeal) {
  Open();
  Settings::SetContinue(1);
  Settings::SetContinueData(SavedGame());
  app_->scenes().Load("MainScene");
  app_->Step(kFrame);

  MainObjControl& reg = *MainObjControl::Instant();
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
  EXPECT_FALSE(reg.screenCtr->gridMoving) << "no opening wave";
  EXPECT_EQ(reg.screenCtr->grid[63]->transform().localScale().x, 0.63f);
  EXPECT_EQ(Settings::GetContinue(), 0);
  ASSERT_NE(reg.grid->grid[0][0], nullptr);
  ASSERT_NE(reg.grid->grid[0][1], nullptr);
  EXPECT_EQ(reg.grid->grid[0][0]->cubeColor, 2);
  EXPECT_EQ(reg.grid->grid[0][2], nullptr);
  EXPECT_EQ(MainCanvas::Main()->inGameScript->scoreInt, 57);

  const NextViewerControl& rack = *reg.nextViewerCtr;
  for (int i = 0; i < 60; ++i) app_->Step(kFrame);  // well past the 0.7 s of a first deal
  EXPECT_EQ(rack.listView[0]->state, NextViewer::State::Null) << "nothing was dealt";
  EXPECT_TRUE(rack.listView[0]->listBlock.empty());
  EXPECT_EQ(rack.listView[1]->myType, Types::L0);
  EXPECT_EQ(rack.listView[2]->myType, Types::Plus);
}

TEST_F(MainSceneTest, ASavedGameThatCannotBeReadStartsANewOne) {
  Open();
  Settings::SetContinue(1);
  Settings::SetContinueData("not a saved game");
  app_->scenes().Load("MainScene");
  app_->Step(kFrame);
  EXPECT_EQ(Settings::GetContinue(), 0);
  EXPECT_TRUE(MainObjControl::Instant()->screenCtr->gridMoving);
  EXPECT_EQ(FramesUntilDealt(kFrame), 14);
}

TEST_F(MainSceneTest, ResetForANewGameIsAlwaysIngameAndDealsAfterTheDelay) {
  StartGame();
  FramesUntilDealt(kFrame);
  for (int i = 0; i < 40; ++i) app_->Step(kFrame);  // the opening wave is over
  MainObjControl& reg = *MainObjControl::Instant();
  InGameScript& hud = *MainCanvas::Main()->inGameScript;
  for (MainState::State from : {MainState::State::GameOver, MainState::State::Pause, MainState::State::Waiting,
                                MainState::State::Home, MainState::State::Exit}) {
    SCOPED_TRACE(MainState::Name(from));
    // What the game-over retry leaves behind: an empty board and rack.
    reg.grid->SetAllBlock();
    reg.nextViewerCtr->SetAllBlock();
    MainState::SetState(from);
    MainCanvas::Main()->Reset(true);
    EXPECT_EQ(MainState::state, MainState::State::Ingame);
    EXPECT_TRUE(reg.screenCtr->gridMoving) << "the board opens with the wave again";
    EXPECT_LT(hud.group->alpha(), 1.0f) << "the HUD fades in";
    EXPECT_EQ(FramesUntilDealt(kFrame), 14);
    for (int i = 0; i < 40; ++i) app_->Step(kFrame);
    EXPECT_EQ(hud.group->alpha(), 1.0f);
  }
}

TEST_F(MainSceneTest, OpeningWaveGrowsTilesDiagonalByDiagonal) {
  StartGame();
  ScreenCtr& screen = *MainObjControl::Instant()->screenCtr;
  // Frame 1 started diagonal 0 and the first tile grew one frame; the far corner is still 0.
  EXPECT_GT(screen.grid[0]->transform().localScale().x, 0.0f);
  EXPECT_EQ(screen.grid[63]->transform().localScale().x, 0.0f);
  for (int i = 0; i < 60 && screen.gridMoving; ++i) app_->Step(kFrame);
  EXPECT_FALSE(screen.gridMoving);
  for (int i = 0; i < 10; ++i) app_->Step(kFrame);
  for (engine::GameObject* tile : screen.grid) EXPECT_FLOAT_EQ(tile->transform().localScale().x, 0.63f);
}

TEST_F(MainSceneTest, TheWaveStartsOneDiagonalAFrameGapApartFromTheBottomLeft) {
  Open();
  app_->scenes().Load("MainScene");
  ScreenCtr& screen = *MainObjControl::Instant()->screenCtr;
  screen.waitStep = 2 * kFrame;  // two frames between diagonals
  app_->Step(kFrame);            // the wave starts
  // The frame in which each tile of board cell (r, c) starts to grow.
  std::array<int, 64> started{};
  for (int frame = 1; frame <= 40; ++frame) {
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        const int i = r + c * 8;
        if (started[i] == 0 && screen.grid[i]->transform().localScale().x > 0) started[i] = frame;
      }
    app_->Step(kFrame);
  }
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(started[r + c * 8], 1 + 2 * (r + c)) << "tile of cell " << r << ", " << c;
}

TEST_F(MainSceneTest, SnapshotReportsStateBoardAndPrefs) {
  StartGame();
  const nlohmann::json j = app_->StateSnapshot();
  EXPECT_EQ(j.at("scene"), "MainScene");
  EXPECT_EQ(j.at("state"), "Ingame");
  EXPECT_EQ(j.at("typePlay"), "Normal");
  EXPECT_EQ(j.at("screen").at("width"), 540);
  const auto& board = j.at("board");
  EXPECT_EQ(board.at("rows"), 8);
  ASSERT_EQ(board.at("cells").size(), 8u);
  EXPECT_EQ(board.at("cells")[0][0], -1);
  // Cell (0, 0) sits left of the middle and low on a 540 x 960 screen; rows go up the screen.
  const auto& cc = board.at("cellCenter");
  EXPECT_NEAR(cc.at("dx").get<float>(), 61.86f, 0.05f);
  EXPECT_NEAR(cc.at("dy").get<float>(), -61.86f, 0.05f);
  EXPECT_NEAR(cc.at("x0").get<float>(), 270 - 3.5f * 61.86f, 0.1f);
  EXPECT_EQ(j.at("prefs").at("continue"), 0);
}

TEST_F(MainSceneTest, LoadingBarFillsThenTheGameSceneTakesOver) {
  Open();
  app_->scenes().Load("Loading");
  engine::Scene& loadingScene = *app_->scenes().active();
  engine::ui::Image* bar = nullptr;
  for (engine::GameObject* root : loadingScene.roots())
    if (auto* l = root->GetComponent<Loading>()) bar = l->image;
  ASSERT_NE(bar, nullptr);
  const Loading* loading = loadingScene.Find("Loading")->GetComponent<Loading>();
  const float delayStart = loading->delayStart, duration = loading->duration, delay = loading->delay;

  int framesToFull = 0;
  while (bar->fillAmount() < 1) {
    app_->Step(kFrame);
    ++framesToFull;
    ASSERT_EQ(app_->scenes().active()->name(), "Loading");
    ASSERT_LT(framesToFull, 200);
  }
  // The bar starts after delayStart and fills over duration (both whole frames at 0.05 s).
  EXPECT_NEAR(framesToFull * kFrame, delayStart + duration + kFrame, kFrame + 1e-4f);
  int framesToSwitch = 0;
  while (app_->scenes().active()->name() == "Loading") {
    app_->Step(kFrame);
    ++framesToSwitch;
    ASSERT_LT(framesToSwitch, 200);
  }
  EXPECT_NEAR(framesToSwitch * kFrame, delay + kFrame, kFrame + 1e-4f);
}

}  // namespace
}  // namespace octile
