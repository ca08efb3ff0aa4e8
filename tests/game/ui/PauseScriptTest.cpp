/*
 * Plays the shipped game through its pause panel, tapping buttons by name or calling the panel's
 * script directly, and reads the outcome from the state JSON, the stored settings, the recorded
 * sounds and the log. A test begins with Start, which can take stored preferences, and most then
 * pause and wait out the fade, because the panel refuses to pause or resume while it is fading.
 * The second fixture follows one switch of the panel, the block marks, out to the sprites on the
 * rack, the carried piece and its ghost.
 */
#include "game/ui/PauseScript.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/ShippedGameFixture.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/audio/MainAudio.h"
#include "game/board/ColorControl.h"
#include "game/board/CubeUnit.h"
#include "game/board/GroundView.h"
#include "game/board/ScreenCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/presentation/FaderControl.h"
#include "game/services/InterstitialAdDemo.h"
#include "game/settings/Settings.h"

namespace octile {
namespace {

using S = MainState::State;

class PauseScriptTest : public ShippedGameFixture {
 protected:
  // Looked up on each call, so it follows the canvas of the latest Start; a reference kept across
  // a second Start would not.
  PauseScript& Pause() const { return *MainCanvas::Main()->pauseScript; }
  float PauseAlpha() const { return State().at("panels").at("pause").at("alpha").get<float>(); }
  // Paused from the HUD's button, the panel faded in.
  void Paused() {
    TapButton("hudPauseButton");
    // A failed ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_EQ(MainState::state, S::Pause);
    bot().Step(kFadeFrames);
  }
};

TEST_F(PauseScriptTest, TheHudButtonPausesAndTheResumeButtonResumes) {
  Start();
  const std::uint64_t before = engine::Time::frameCount();
  TapButton("hudPauseButton");
  EXPECT_EQ(MainState::state, S::Pause);
  EXPECT_TRUE(PanelShown("pause"));
  EXPECT_LT(PauseAlpha(), 0.5f) << "fading in";
  EXPECT_EQ(SoundsSince(before, "SoundClick"), 2) << "the pause's own click and the button's";
  bot().Step(kFadeFrames);
  // Compared exactly: the fade has to land on 1, not merely come near it.
  EXPECT_EQ(PauseAlpha(), 1.0f);
  EXPECT_FALSE(Pause().fading());

  TapButton("pauseResumeButton");
  // State and panel part ways here: play resumes with the tap, while the panel stays active until
  // its fade has ended.
  EXPECT_EQ(MainState::state, S::Ingame) << "in play at once";
  EXPECT_TRUE(PanelShown("pause")) << "while it fades out";
  bot().Step(kFadeFrames);
  EXPECT_FALSE(PanelShown("pause"));
  EXPECT_FALSE(Pause().fading());
}

TEST_F(PauseScriptTest, PauseIsRefusedInTheTutorialWhileWaitingAndWhileAFadeRuns) {
  const struct {
    const char* name;
    MainState::TypePlay typePlay;
    S state;
  } cases[] = {
      {"tutorial", MainState::TypePlay::Tutorial, S::Ingame},
      {"waiting", MainState::TypePlay::Normal, S::Waiting},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // Both values are forced by hand, so each case differs from a pausable game in one respect:
    // the tutorial case is still Ingame, the waiting case still Normal.
    MainState::typePlay = c.typePlay;
    MainState::SetState(c.state);
    Pause().PauseGame();
    bot().Step();
    EXPECT_EQ(MainState::state, c.state);
    EXPECT_FALSE(PanelShown("pause"));
  }

  Start();
  Pause().PauseGame();
  // Five frames leave the fade partway, which the two refused calls need.
  bot().Step(5);
  const float alpha = PauseAlpha();
  Pause().PauseGame();  // still fading in: no second fade from 0
  Pause().UnPause();    // nor a resume
  bot().Step();
  EXPECT_EQ(MainState::state, S::Pause);
  // A fade begun again would have dropped the alpha towards 0, so a higher value after one more
  // frame shows the first fade simply went on.
  EXPECT_GT(PauseAlpha(), alpha);
}

TEST_F(PauseScriptTest, RestartIsRefusedDuringTheWave) {
  Start();
  MainObjControl::Instant()->screenCtr->StartAnim();
  ASSERT_TRUE(MainObjControl::Instant()->screenCtr->gridMoving);
  // The round counter stands for the ad requests made so far. Restart asks for an ad before it
  // fades, so both the counter and the fader's image must be untouched for the refusal to be
  // complete.
  const int requests = InterstitialAdDemo::Instance()->round;
  Pause().Restart();
  bot().Step();
  EXPECT_EQ(InterstitialAdDemo::Instance()->round, requests);
  EXPECT_FALSE(MainCanvas::Main()->faderScript->image->gameObject().activeSelf()) << "no fade";
}

// Restart asks for an interstitial, then starts a new game behind the fade.
TEST_F(PauseScriptTest, RestartAdThenNewGame) {
  Start();
  bot().PlayGame(play::GameBot::Strategy::Greedy, 2);
  bot().Step(120);
  // Without a score above 0 here, the 0 expected after the restart would prove nothing.
  ASSERT_GT(State().at("score").get<int>(), 0);
  Paused();
  // Set by hand for the same reason: the 0 read after the restart can then only come from the
  // restart clearing it.
  Settings::SetContinue(1);
  const int requests = InterstitialAdDemo::Instance()->round;
  TapButton("pauseRestartButton");
  EXPECT_EQ(InterstitialAdDemo::Instance()->round, requests + 1) << "asked for before the screen is covered";
  EXPECT_GT(State().at("score").get<int>(), 0) << "the old game is still there";

  // The tap only asks for the ad and starts the fade; the old board and score are replaced once
  // the screen is covered.
  bot().Step(kFadeFrames);  // covered: the new game starts
  EXPECT_EQ(MainState::state, S::Ingame);
  EXPECT_EQ(State().at("score"), 0);
  EXPECT_EQ(Settings::GetContinue(), 0) << "the abandoned game is not offered again";
  EXPECT_FALSE(PanelShown("pause"));
  // Held in a named copy, so the references the loops take from it stay valid throughout.
  const nlohmann::json state = State();
  for (const nlohmann::json& row : state.at("board").at("cells"))
    for (const nlohmann::json& cell : row) EXPECT_EQ(cell, -1);
  // This is the same flag that makes Restart refuse, so a second restart has to wait until the
  // wave is over.
  EXPECT_TRUE(MainObjControl::Instant()->screenCtr->gridMoving) << "the new board opens with the wave";
  EXPECT_TRUE(bot().WaitUntilPlayable());
}

TEST_F(PauseScriptTest, TheSoundSwitchClicksOnlyWhenTurnedOn) {
  Start();
  Paused();
  const auto& icon = *Pause().soundIgame1;
  std::uint64_t before = engine::Time::frameCount();
  TapButton("pauseSoundButton");
  EXPECT_EQ(Settings::GetSound(), 0);
  EXPECT_EQ(icon.sprite(), Pause().soundOff);
  EXPECT_FALSE(MainAudio::Main()->isSoundOn);
  EXPECT_EQ(SoundsSince(before, "SoundClick"), 0) << "turned off: silent";

  // The count starts again before the ten idle frames, so a click sounding late after the
  // switch-off would push the total above the 2 expected below.
  before = engine::Time::frameCount();
  bot().Step(10);
  TapButton("pauseSoundButton");
  EXPECT_EQ(Settings::GetSound(), 1);
  EXPECT_EQ(icon.sprite(), Pause().soundOn);
  EXPECT_EQ(SoundsSince(before, "SoundClick"), 2) << "turned on: the switch's click and the button's";
}

TEST_F(PauseScriptTest, TheMusicSwitchChangesTheVolumeOnly) {
  Start();
  Paused();
  engine::AudioSource& music = *MainAudio::Main()->SourceOf(TypeAudio::SoundBG);
  // Taken before the first tap, since switching the music back on must restore this very volume
  // and not a fixed one.
  const float volume = music.volume();
  const std::uint64_t before = engine::Time::frameCount();
  TapButton("pauseMusicButton");
  EXPECT_EQ(Settings::GetBGSound(), 0);
  EXPECT_EQ(Pause().soundBGIgame1->sprite(), Pause().soundBGOff);
  EXPECT_EQ(music.volume(), 0.0f);
  bot().Step(10);
  TapButton("pauseMusicButton");
  EXPECT_EQ(Settings::GetBGSound(), 1);
  EXPECT_EQ(Pause().soundBGIgame1->sprite(), Pause().soundBGOn);
  EXPECT_EQ(music.volume(), volume);
  // The window spans both taps: the source is silenced through its volume and never played anew,
  // so the music does not jump back to its beginning.
  EXPECT_EQ(SoundsSince(before, "SoundBG"), 0) << "the music is not started again";
}

TEST_F(PauseScriptTest, TheStoredSwitchesAreShownAtTheStart) {
  // Nothing is tapped in this test; icons and audio flags must both follow from the stored values
  // alone.
  Start(R"({"timeplay": 1, "sound": 0, "soundbg": 0})");
  EXPECT_EQ(Pause().soundIgame1->sprite(), Pause().soundOff);
  EXPECT_EQ(Pause().soundBGIgame1->sprite(), Pause().soundBGOff);
  EXPECT_FALSE(MainAudio::Main()->isSoundOn);
  EXPECT_FALSE(MainAudio::Main()->isSoundBgOn);
}

TEST_F(PauseScriptTest, QuitSavesTheUnfinishedGameFirst) {
  Start();
  bot().PlayGame(play::GameBot::Strategy::Greedy, 1);
  Paused();
  // The game in play is not marked for continuing yet, so the 1 found after the tap comes from
  // quitting.
  ASSERT_EQ(Settings::GetContinue(), 0);
  TapButton("pauseQuitButton");
  // Quitting is only requested at this point, and the app is still there to be examined.
  EXPECT_TRUE(bot().app().quitRequested());
  EXPECT_EQ(Settings::GetContinue(), 1);
  EXPECT_FALSE(Settings::GetContinueData().empty());
}

// Where quitting leaves the app open (a browser page), the saved game waits behind the home panel.
TEST_F(PauseScriptTest, GoingHomeAfterTheSaveBringsTheGameBackBehindTheHomePanel) {
  Start();
  bot().PlayGame(play::GameBot::Strategy::Greedy, 1);
  // Recorded before the pause, as the reference for what the save and the return home must
  // preserve.
  const nlohmann::json played = State();
  Paused();
  bot().app().SendPause(true);  // what quitting does first
  ASSERT_EQ(Settings::GetContinue(), 1);
  MainCanvas::Main()->GoHome();
  bot().Step(kFadeFrames);
  EXPECT_EQ(MainState::state, S::Home);
  EXPECT_TRUE(PanelShown("home"));
  EXPECT_FALSE(PanelShown("pause"));
  const nlohmann::json home = State();
  EXPECT_EQ(home.at("board").at("cells"), played.at("board").at("cells"));
  EXPECT_EQ(home.at("score"), played.at("score"));
  // An empty slot may have no kind, and the default "" lets two empty slots compare as equal.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(home.at("rack").at(i).value("kind", ""), played.at("rack").at(i).value("kind", "")) << i;

  // A second call must not load or clear anything, so the board is compared with the played one
  // again.
  MainCanvas::Main()->GoHome();  // at Home already: nothing
  EXPECT_EQ(State().at("board").at("cells"), played.at("board").at("cells"));
}

TEST_F(PauseScriptTest, TheLinksOpenTheStorePages) {
  Start();
  Paused();
  TapButton("pauseRateButton");
  TapButton("pauseMoreButton");
  const std::vector<std::string> expected = {
      "Open URL https://play.google.com/store/apps/details?id=com.octile.game",
      "Open URL https://play.google.com/store/apps/developer?id=Octile+Games",
  };
  // The log holds other lines too, so only the link lines are kept. Comparing whole lists also
  // fails on a link opened twice or in the wrong order.
  std::vector<std::string> opened;
  for (const std::string& line : logLines)
    if (line.starts_with("Open URL")) opened.push_back(line);
  EXPECT_EQ(opened, expected);
}

}  // namespace
}  // namespace octile

namespace octile {
namespace {

// Every block on screen drawn from the sheet the switch picks: the rack's, the carried piece's
// and its ghost's, for each colour they hold.
class PauseMarksTest : public ShippedGameFixture {
 protected:
  // Each mismatch is reported on its own with its colour, and the result tells the caller's line
  // whether all matched. With no block to look at it returns true.
  static bool AllFrom(bool marked) {
    const MainObjControl& reg = *MainObjControl::Instant();
    const ColorControl& colours = *reg.colorControl;
    const auto& sheet = marked ? colours.markedSprite : colours.preloadSprite;
    bool all = true;
    const auto check = [&](const engine::SpriteRenderer& r, int colour) {
      // A colour outside the sheet, such as -1 turned into a huge index by the cast, makes at()
      // throw instead of comparing some other sprite.
      EXPECT_EQ(r.sprite(), sheet.at(static_cast<std::size_t>(colour))) << "colour " << colour;
      all = all && r.sprite() == sheet.at(static_cast<std::size_t>(colour));
    };
    for (const NextViewer* slot : reg.nextViewerCtr->listView)
      if (slot->state != NextViewer::State::Null)
        for (const CubeUnit* cell : slot->listBlock) check(*cell->render, cell->cubeColor);
    // The ghost is reached only through the carried blocks, whose colour it must share; with
    // nothing carried it is not checked. Ghost cells whose check flag is off are skipped.
    for (const CubeUnit* cell : reg.planeViewCrt->listBlock) {
      check(*cell->render, cell->cubeColor);
      const GroundView& ghost = *reg.groundView;
      for (std::size_t k = 0; k < ghost.listBlock.size(); ++k)
        if (ghost.check[k]) check(*ghost.listBlock[k]->GetComponent<engine::SpriteRenderer>(), cell->cubeColor);
    }
    return all;
  }
};

TEST_F(PauseMarksTest, SwitchStoresAndRedrawsEveryBlock) {
  Start();
  EXPECT_FALSE(State().at("prefs").contains("marks")) << "off by default, nothing stored";
  EXPECT_TRUE(AllFrom(false));
  // Each pass taps the switch once, so the values must alternate, starting with on because the
  // default is off. The last step shows it can be turned on again after an off was stored.
  const struct {
    bool on;
    int stored;
  } steps[] = {{true, 1}, {false, 0}, {true, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.on);
    TapButton("hudPauseButton");
    bot().Step(kFadeFrames);
    TapButton("pauseMarksButton");
    EXPECT_EQ(State().at("prefs").at("marks"), step.stored);
    // Still paused, with no new piece dealt, so the blocks already in the rack must have been
    // redrawn in place.
    EXPECT_TRUE(AllFrom(step.on)) << "the rack's blocks dealt before the switch";
    TapButton("pauseResumeButton");
    bot().Step(kFadeFrames);
    bot().Key("1");  // carried, over the board with its ghost
    bot().Step(20);
    EXPECT_TRUE(State().at("carried").get<bool>());
    EXPECT_TRUE(AllFrom(step.on));
    // The same key puts the piece back, so the next pass starts with nothing carried and its first
    // key press picks up again.
    bot().Key("1");  // back home
    bot().Step(40);
  }
}

TEST_F(PauseMarksTest, StoredSwitchHoldsAtStart) {
  // No tap here: the stored value has to reach the colour control before the first pieces are
  // drawn, or redraw them.
  Start(R"({"timeplay": 1, "marks": 1})");
  EXPECT_TRUE(MainObjControl::Instant()->colorControl->marks());
  EXPECT_TRUE(AllFrom(true));
}

}  // namespace
}  // namespace octile
