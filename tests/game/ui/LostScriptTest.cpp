/*
 * Plays the game-over panel's sequences frame by frame in a scene built by hand. GameOver runs the
 * way in: the losing sound and grey board, the panel's fade, the score count-up and at last the
 * state GameOver. TryAgainButton is accepted from then on, clears the play area at once and runs
 * the way out to a new game. With isAuto set, the state GameOver comes at once, so try-again can
 * also cut the way in short. The tests set the HUD's score and best directly and then check
 * states, poses and sound counters on exact frames.
 */
#include "game/ui/LostScript.h"

#include <gtest/gtest.h>

#include "engine/base/Json.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ScoringSceneFixture.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/audio/MainAudio.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/presentation/FaderControl.h"
#include "game/services/AdsControl.h"
#include "game/services/InterstitialAdDemo.h"
#include "game/settings/Settings.h"
#include "game/ui/InGameScript.h"

namespace octile {
namespace {

using engine::Vector3;
using State = MainState::State;

// Every wait of the sequence is a whole number of these frames.
constexpr float kDt = 0.05f;
// Frames from GameOver(true): the losing sound (1 s), the score count-up's start (2.6 + 0.45 s)
// and the state GameOver (3.65 s).
constexpr int kLoseFrame = 20;
// 2.6 + 0.45 = 3.05 s is 61 frames of 0.05 s, and 3.65 s is 73. A change to a wait of the sequence
// has to be carried over to these by hand.
constexpr int kCountFrame = 61;
constexpr int kReadyFrame = 73;

// The scoring scene with a full game-over panel, the fader, the drag, the hint markers and an
// audio device on SDL's dummy driver, so the looping count-up sound can be seen to stop.
class LostScriptTest : public ScoringSceneFixture {
 protected:
  // The order matters: the driver is chosen before the audio device opens, the piece table is read
  // before a game can deal, and the panel's elements are wired up before Preload and Reset pose
  // them.
  LostScriptTest() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream pieces(std::string(OCTILE_ASSET_DIR) + "/data/pieces.json");
    table = nlohmann::json::parse(pieces).get<PattemTableObj>();  // the new game deals from it
    BuildScoring();
    MainState::SetState(State::Ingame);
    BuildPanel();
    BuildFader();
    BuildPlayArea();
    device = std::make_unique<engine::AudioDevice>(OCTILE_ASSET_DIR, true);
    for (TypeAudio kind : {TypeAudio::SoundScore, TypeAudio::SoundLose, TypeAudio::SoundOverBest})
      audio->SourceOf(kind)->SetClip(
          device->LoadClip("sounds/" + std::string(TypeAudioName(kind)) + ".ogg", engine::AudioClip::Kind::Sound));
    lost->Preload();
    lost->Reset();
    Step();
  }
  // Members of this class are destroyed before those of the base, so by default the device would
  // go first while the app's audio sources still had its clips. Resetting the app by hand turns
  // that order round.
  ~LostScriptTest() override {
    app.reset();
    device.reset();
  }

  // Without a parent the element goes straight under the panel's own object.
  engine::GameObject* Element(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* obj = scene->CreateObject(name, parent ? parent : &lost->gameObject());
    obj->AddComponent<engine::ui::RectTransform>();
    return obj;
  }
  // The nesting counts: the score pane, the best panel and the new-best marker sit in the center,
  // and the cup in the best panel, so a hidden parent hides them too.
  void BuildPanel() {
    engine::GameObject* top = Element("Top");
    lost->topRect = top->GetComponent<engine::ui::RectTransform>();
    lost->centerBG = Element("Center");
    lost->centerBG->AddComponent<engine::ui::Image>();
    lost->scorePane = Element("ScorePane", lost->centerBG);
    lost->scoreText = Element("Score", lost->scorePane)->AddComponent<engine::ui::Text>();
    lost->bestPanel = Element("BestPanel", lost->centerBG);
    lost->bestText = Element("Best", lost->bestPanel)->AddComponent<engine::ui::Text>();
    lost->cup = Element("Cup", lost->bestPanel);
    lost->cupRect = lost->cup->GetComponent<engine::ui::RectTransform>();
    // The 35 is a start value for y that the cup test expects to find unchanged after x has been
    // set.
    lost->cupRect->SetAnchoredPosition({0, 35});
    lost->newObj = Element("NewBest", lost->centerBG);
    lost->playButton = Element("Play");
    lost->moreButton = Element("More");
    lost->rateButton = Element("Rate");
    lost->soundButton = Element("Sound");
  }
  void BuildFader() {
    engine::GameObject* obj = scene->CreateObject("Fader", &canvas->gameObject());
    fader = obj->AddComponent<FaderControl>();
    fader->image = scene->CreateObject("Cover", obj)->AddComponent<engine::ui::Image>();
    // 0.3 s is six of the test's frames.
    fader->durationSwich = 0.3f;
    canvas->faderScript = fader;
  }
  void BuildPlayArea() {
    drag = scene->CreateObject("PlaneView")->AddComponent<PlaneView>();
    // The drag and the hints are put in the registry, the way by which try-again can reach and
    // clear them.
    registry->planeViewCrt = drag;
    engine::GameObject* marker = scene->CreateTemplate("Hint");
    marker->AddComponent<engine::SpriteRenderer>();
    hints = scene->CreateObject("Hints")->AddComponent<ShowHelpCtr>();
    hints->groundTemplate = marker;
    registry->helpCtr = hints;
    // The ads facade and its pacing, whose request counter the tests read.
    scene->CreateObject("AdsControl")->AddComponent<AdsControl>();
    scene->CreateObject("InterstitialAdDemo")->AddComponent<InterstitialAdDemo>();
  }

  void Step(int frames = 1) { StepFor(frames, kDt); }
  // Writes the HUD's fields directly, with no count-up, so score, best and the new-best flag can
  // be combined freely.
  void Lose(int score, int best, bool overBest) {
    hud->scoreInt = score;
    hud->bestInt = best;
    hud->isOverBest = overBest;
    lost->GameOver(true);
  }
  // Game over, then frames until the panel is ready for try-again.
  void LoseAndWait(int score = 120, int best = 500, bool overBest = false) {
    Lose(score, best, overBest);
    Step(kReadyFrame);
    // A failed ASSERT leaves just this helper, and the calling test goes on.
    ASSERT_EQ(MainState::state, State::GameOver);
  }
  engine::AudioSource& Sound(TypeAudio kind) const { return *audio->SourceOf(kind); }
  std::string ScoreShown() const { return lost->scoreText->text(); }
  bool PanelShown() const { return lost->gameObject().activeSelf(); }

  std::unique_ptr<engine::AudioDevice> device;
  FaderControl* fader = nullptr;
  PlaneView* drag = nullptr;
  ShowHelpCtr* hints = nullptr;
};

// Buttons start hidden and narrow, at a tenth of their width, while the boxes start scaled to
// nothing. The top bar waits at y 200, and its shown place is -200.
TEST_F(LostScriptTest, ResetPutsEveryElementInItsStartPose) {
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(ScoreShown(), "0");
  for (engine::GameObject* b : {lost->playButton, lost->moreButton, lost->rateButton, lost->soundButton}) {
    EXPECT_FALSE(b->activeSelf()) << b->name();
    EXPECT_EQ(b->transform().localScale(), Vector3(0.1f, 1, 1)) << b->name();
  }
  for (engine::GameObject* box : {lost->scorePane, lost->bestPanel, lost->cup})
    EXPECT_EQ(box->transform().localScale(), Vector3(0, 0, 0)) << box->name();
  EXPECT_EQ(lost->topRect->anchoredPosition(), engine::Vector2(0, 200));
  EXPECT_FALSE(lost->newObj->activeSelf());
  EXPECT_FLOAT_EQ(lost->centerBG->GetComponent<engine::ui::Image>()->color().a, 1);
}

TEST_F(LostScriptTest, SequenceWaitsThreePointSixFiveSecondsThenGameOver) {
  // Set to 1 first, so that the 0 below proves GameOver cleared it.
  Settings::SetContinue(1);
  Lose(120, 500, false);
  EXPECT_EQ(Settings::GetContinue(), 0) << "a finished game is never offered again";
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(lost->group->alpha(), 0);
  // Frames 1 to 72 must all still be Waiting; the change falls on frame 73.
  for (int f = 1; f < kReadyFrame; ++f) {
    Step();
    ASSERT_EQ(MainState::state, State::Waiting) << "frame " << f;
  }
  Step();
  EXPECT_EQ(MainState::state, State::GameOver);
}

TEST_F(LostScriptTest, DemoEntersGameOverAtOnce) {
  lost->isAuto = true;
  Lose(120, 500, false);
  EXPECT_EQ(MainState::state, State::GameOver);
}

TEST_F(LostScriptTest, LosingSoundAndGreyBoardAfterOneSecond) {
  CubeUnit* cell = Occupy(3, 4);
  Lose(120, 500, false);
  // Stops on frame 19, one before the sound, so the next step pins both effects to frame 20.
  Step(kLoseFrame - 1);
  EXPECT_EQ(Sound(TypeAudio::SoundLose).playCount(), 0u);
  EXPECT_NE(cell->ID, CubeUnit::kGray);
  Step();
  EXPECT_EQ(Sound(TypeAudio::SoundLose).playCount(), 1u);
  EXPECT_EQ(Sound(TypeAudio::SoundLose).lastPlayFrame(), engine::Time::frameCount());
  EXPECT_EQ(cell->ID, CubeUnit::kGray);
}

// The score of 700 is above the best of 500, so the best label has to take the larger of the two.
// The HUD ends hidden but with its alpha back at 1, so it is not left invisible for the next game.
TEST_F(LostScriptTest, PanelReplacesTheHudAndEndsInItsShownPose) {
  LoseAndWait(700, 500, false);
  Step(10);  // the last pops
  EXPECT_FALSE(hud->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(hud->group->alpha(), 1);
  EXPECT_FLOAT_EQ(lost->group->alpha(), 1);
  EXPECT_EQ(lost->bestText->text(), "700") << "the best shown is at least this game's score";
  EXPECT_EQ(lost->topRect->anchoredPosition(), engine::Vector2(0, -200));
  for (engine::GameObject* obj : {lost->scorePane, lost->bestPanel, lost->cup, lost->playButton, lost->moreButton,
                                  lost->rateButton, lost->soundButton}) {
    EXPECT_TRUE(obj->activeInHierarchy()) << obj->name();
    EXPECT_EQ(obj->transform().localScale(), Vector3(1, 1, 1)) << obj->name();
  }
}

TEST_F(LostScriptTest, AnInterstitialIsAskedForWhenThePanelStartsToFadeIn) {
  const int requests = InterstitialAdDemo::Instance()->round;
  Lose(120, 500, false);
  // 2.6 s are 52 frames, so after 51 neither the request nor the fade has begun. The counter is
  // compared with its value at the start, not with a fixed number.
  Step(51);  // 2.6 s of losing sound and grey board: frame 52
  EXPECT_EQ(InterstitialAdDemo::Instance()->round, requests);
  EXPECT_FLOAT_EQ(lost->group->alpha(), 0);
  Step();
  EXPECT_EQ(InterstitialAdDemo::Instance()->round, requests + 1);
  Step(kReadyFrame);
  EXPECT_EQ(InterstitialAdDemo::Instance()->round, requests + 1) << "once per game over";
}

// The table fits a step of a thirtieth of the score, rounded down, at least 3, and one less when
// that quotient is a multiple of five: 149 gives 4, 150 gives 5 and so 4, 180 gives 6, 300 gives
// 10 and so 9. The number of steps is the score over the step, rounded up, as 150 / 4 = 37.5 gives
// 38. The pairs stand on both sides of each change.
TEST_F(LostScriptTest, CountUpStepsByScore) {
  struct Case {
    int score;
    int step;
    int steps;
  };
  const Case cases[] = {
      {1, 3, 1},     {10, 3, 4},    {89, 3, 30},   {90, 3, 30},   {149, 4, 38},  {150, 4, 38},
      {179, 4, 45},  {180, 6, 30},  {299, 9, 34},  {300, 9, 34},  {329, 9, 37},  {330, 11, 30},
      {449, 14, 33}, {450, 14, 33}, {479, 14, 35}, {480, 16, 30}, {500, 16, 32}, {1000, 33, 31},
  };
  for (const Case& c : cases) {
    // Puts the label back to 0 and the panel in its start pose, as the case before ran to its end.
    lost->Reset();
    Lose(c.score, 0, false);
    Step(kCountFrame - 1);
    ASSERT_EQ(ScoreShown(), "0") << c.score;
    // The play count grows from case to case, so the check below is for one more than here.
    const std::uint64_t plays = Sound(TypeAudio::SoundScore).playCount();
    std::vector<int> shown;
    // 60 frames are enough for the longest case, 45 steps, and leave room to see the looping sound
    // stop.
    for (int f = 0; f < 60; ++f) {
      Step();
      if (f == 0) {
        EXPECT_TRUE(Sound(TypeAudio::SoundScore).isPlaying()) << c.score;
      }
      // The starting 0 is not recorded, so the list's length is the number of steps.
      if (std::to_string(shown.empty() ? 0 : shown.back()) != ScoreShown()) shown.push_back(std::stoi(ScoreShown()));
    }
    ASSERT_EQ(static_cast<int>(shown.size()), c.steps) << c.score;
    // A score below the step is reached in one go: 1 with a step of 3 shows 1, not 3.
    EXPECT_EQ(shown.front(), std::min(c.step, c.score)) << c.score;
    if (c.steps > 1) {
      EXPECT_EQ(shown[1] - shown[0], c.step) << c.score;
    }
    EXPECT_EQ(shown.back(), c.score);
    EXPECT_EQ(Sound(TypeAudio::SoundScore).playCount(), plays + 1) << c.score;
    EXPECT_FALSE(Sound(TypeAudio::SoundScore).isPlaying()) << c.score;
  }
}

// With nothing to count, the sound is started and stopped within frame 61; the play count shows
// that it did start.
TEST_F(LostScriptTest, ScoreZeroStartsAndStopsTheCountSoundInOneStep) {
  Lose(0, 40, false);
  Step(kCountFrame - 1);
  EXPECT_EQ(Sound(TypeAudio::SoundScore).playCount(), 0u);
  Step();
  EXPECT_EQ(Sound(TypeAudio::SoundScore).playCount(), 1u);
  EXPECT_EQ(Sound(TypeAudio::SoundScore).lastPlayFrame(), engine::Time::frameCount());
  EXPECT_FALSE(Sound(TypeAudio::SoundScore).isPlaying());
  EXPECT_EQ(ScoreShown(), "0");
}

// The cup moves left as the number gets longer, and 20 further with a new best: seven digits give
// -390 without and -410 with. One and two digits share a place, as do eight and nine, and 0 counts
// as one digit.
TEST_F(LostScriptTest, CupSitsBesideTheBestByItsDigits) {
  struct Case {
    int best;
    bool overBest;
    float x;
  };
  const Case cases[] = {
      {0, true, -200},        {7, false, -180},       {42, true, -200},        {123, true, -240},
      {1234, true, -290},     {12345, false, -310},   {123456, true, -370},    {1234567, true, -410},
      {1234567, false, -390}, {12345678, true, -450}, {12345678, false, -430}, {999999999, true, -450},
  };
  for (const Case& c : cases) {
    hud->bestInt = c.best;
    hud->isOverBest = c.overBest;
    // Called directly, with no game over and no frames, as the label and the cup's place are set
    // within the call.
    lost->SetBestScore();
    EXPECT_EQ(lost->bestText->text(), std::to_string(c.best));
    EXPECT_FLOAT_EQ(lost->cupRect->anchoredPosition().x, c.x) << c.best << (c.overBest ? " with" : " without");
    EXPECT_FLOAT_EQ(lost->cupRect->anchoredPosition().y, 35) << "only x moves";
  }
}

TEST_F(LostScriptTest, NewBestMarkerFollowsTheCountUpByPointFifteenSeconds) {
  Lose(60, 60, true);  // 20 steps of 3
  // 20 steps of one frame each, counted from frame 61, give 81. The 0.15 s are three more frames,
  // so the marker is due on frame 84 and still hidden on 83.
  const int lastStep = kCountFrame + 20;
  Step(lastStep + 2);
  EXPECT_FALSE(lost->newObj->activeSelf());
  EXPECT_EQ(Sound(TypeAudio::SoundOverBest).playCount(), 0u);
  Step();
  EXPECT_TRUE(lost->newObj->activeSelf());
  EXPECT_EQ(Sound(TypeAudio::SoundOverBest).playCount(), 1u);
}

TEST_F(LostScriptTest, NoMarkerWithoutANewBest) {
  Lose(60, 900, false);
  // 150 frames are 7.5 s, far past frame 84, where a new best would have shown the marker for the
  // same score.
  Step(150);
  EXPECT_FALSE(lost->newObj->activeSelf());
  EXPECT_EQ(Sound(TypeAudio::SoundOverBest).playCount(), 0u);
}

TEST_F(LostScriptTest, TryAgainIsIgnoredWhileWaiting) {
  CubeUnit* cell = Occupy(0, 0);
  Lose(120, 500, false);
  // Frame 72 is the last one in the state Waiting, so the same press is tried on both sides of the
  // change.
  Step(kReadyFrame - 1);
  lost->TryAgainButton();
  EXPECT_EQ(grid->grid[0][0], cell) << "the board is not cleared";
  Step();
  ASSERT_EQ(MainState::state, State::GameOver);
  lost->TryAgainButton();
  EXPECT_EQ(grid->grid[0][0], nullptr) << "accepted once the panel is ready";
}

// The state stays GameOver while the panel leaves, so the state alone cannot turn the second press
// away. The cube is placed after the first press has cleared the board, and it would vanish if the
// second were accepted.
TEST_F(LostScriptTest, SecondTryAgainIsIgnored) {
  LoseAndWait();
  lost->TryAgainButton();
  CubeUnit* cell = Occupy(2, 2);
  lost->TryAgainButton();
  EXPECT_EQ(grid->grid[2][2], cell);
}

// isAuto makes the state GameOver at once, so try-again is accepted while the waits of the way in
// are still to come. They must be stopped, or they would go on in the new game with the losing
// sound, the grey board and the panel.
TEST_F(LostScriptTest, DemoTryAgainAtOnceCutsTheSequenceShort) {
  lost->isAuto = true;
  Lose(120, 500, false);
  lost->TryAgainButton();
  EXPECT_EQ(Occupied(), 0u);
  // 200 frames are 10 s, longer than the way out and the whole 3.65 s of the cut sequence
  // together.
  Step(200);
  EXPECT_EQ(MainState::state, State::Ingame) << "the cut sequence never reaches the next game";
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(ScoreShown(), "0");
}

TEST_F(LostScriptTest, LeavingShowsTheButtonsOneByOneButNeverTheBoxes) {
  lost->isAuto = true;  // try-again before any button has popped in
  Lose(120, 500, false);
  // Hidden on purpose: a way out that switched the boxes on, as it does the buttons, would show it
  // again.
  lost->bestPanel->SetActive(false);
  lost->TryAgainButton();
  const engine::GameObject* order[] = {lost->soundButton, lost->rateButton, lost->moreButton, lost->playButton};
  for (int k = 0; k < 4; ++k) {
    // The sound button shows right after the press, before any frame; each frame then adds the
    // next, up to the play button on the third.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(order[j]->activeSelf(), j <= k) << "step " << k << ", " << order[j]->name();
    Step();
  }
  Step(10);
  EXPECT_FALSE(lost->bestPanel->activeSelf()) << "a box is only scaled";
  EXPECT_EQ(lost->playButton->transform().localScale(), Vector3(0, 0, 0));
}

TEST_F(LostScriptTest, TryAgainClearsThePlayAreaAndStartsANewGame) {
  LoseAndWait();
  Occupy(1, 1);
  Occupy(5, 6);
  // Fills each part of the play area that try-again has to empty: two board cells, a slot with a
  // piece and a state other than Null, the drag and one hint marker.
  Deal(0, Types::I1, 0);
  slots[0]->state = NextViewer::State::Hide;
  drag->listBlock = Piece({{0, 0}, {0, 1}});
  hints->ShowHelp(Piece({{0, 0}}), {4, 4});
  ASSERT_EQ(hints->listBlockActive.size(), 1u);

  lost->TryAgainButton();
  EXPECT_EQ(Occupied(), 0u);
  for (NextViewer* slot : slots) {
    EXPECT_TRUE(slot->listBlock.empty());
    EXPECT_EQ(slot->state, NextViewer::State::Null);
  }
  EXPECT_TRUE(drag->listBlock.empty());
  EXPECT_TRUE(hints->listBlockActive.empty());

  // The reverse sequence: 1.05 s of shrinking and sliding, then the panel's fade-out.
  Step(14);
  EXPECT_EQ(lost->soundButton->transform().localScale(), Vector3(0, 0, 0));
  EXPECT_EQ(lost->scorePane->transform().localScale(), Vector3(0, 0, 0));
  EXPECT_EQ(lost->topRect->anchoredPosition(), engine::Vector2(0, -200)) << "the top bar waits 0.85 s";
  Step(3);
  EXPECT_EQ(lost->topRect->anchoredPosition(), engine::Vector2(0, 200));
  Step(4);
  EXPECT_EQ(MainState::state, State::GameOver) << "still leaving";
  EXPECT_TRUE(PanelShown());
  EXPECT_LT(lost->group->alpha(), 1);
  // Frame 29, or 1.45 s after the press. By then the new game runs and the panel is hidden, with
  // its alpha back at 1 and its elements in the start pose, ready for the next game over.
  Step(8);
  EXPECT_EQ(MainState::state, State::Ingame);
  EXPECT_FALSE(PanelShown());
  EXPECT_FLOAT_EQ(lost->group->alpha(), 1);
  EXPECT_TRUE(hud->gameObject().activeSelf());
  EXPECT_EQ(ScoreShown(), "0");
  EXPECT_EQ(lost->soundButton->transform().localScale(), Vector3(0.1f, 1, 1));
  Step(15);  // the first deal of the new game
  for (NextViewer* slot : slots) EXPECT_FALSE(slot->listBlock.empty());
}

}  // namespace
}  // namespace octile
