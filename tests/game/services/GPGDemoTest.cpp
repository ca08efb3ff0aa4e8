// Games-service glue: sign-in at start only for players who signed in before, the leaderboard's
// report of the larger of score and best with its waits, and every failure line.
#include "game/services/GPGDemo.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/GamesService.h"
#include "engine/services/LocalGamesService.h"
#include "game/app/MainCanvas.h"
#include "game/services/GPGSIds.h"
#include "game/services/LeaderboardPanel.h"
#include "game/services/ServicesFixture.h"
#include "game/settings/PlayModeState.h"
#include "game/ui/InGameScript.h"

namespace octile {
namespace {

// Stored preferences of a player who signed in before: the glue signs in by itself at start when
// this key is there.
constexpr const char* kInstalled = R"({"INSTALLED":1})";
constexpr const char* kAnalyticsError = "Error: could not resolve all analytics dependencies: UnavailableOther";

class GPGDemoTest : public ServicesFixture {
 protected:
  // The cast is unchecked, so the service behind it must really be a LocalGamesService; the one
  // test that calls this opens the app with the default Local provider.
  engine::LocalGamesService& Games() { return static_cast<engine::LocalGamesService&>(app->services().games()); }
  // Writes the two numbers straight into the HUD, so no game has to be played. The scene must be
  // loaded first, since the canvas is dereferenced.
  void SetScores(int score, int best) {
    InGameScript& hud = *MainCanvas::Main()->inGameScript;
    hud.scoreInt = score;
    hud.bestInt = best;
  }
  bool PanelShown() const { return LeaderboardPanel::Instance()->IsShown(); }
};

// Three seconds is well past the half second after which a start-up sign-in would run. Adding up
// the success and failure lines shows that no attempt was made at all.
TEST_F(GPGDemoTest, APlayerWhoNeverSignedInIsNotAskedAtStart) {
  Open();
  StartScene();
  Step(Frames(3));
  EXPECT_FALSE(app->services().games().IsAuthenticated());
  EXPECT_FALSE(PlayModeState::authenticated);
  EXPECT_FALSE(app->prefs().HasKey("INSTALLED"));
  EXPECT_EQ(Logged("Login Sucess") + Logged("Login failed"), 0);
}

// Half a second is 30 frames: after 29 the flag is still down, and the 30th raises it. The flag
// marks the attempt, not its result, which takes one more frame to arrive.
TEST_F(GPGDemoTest, APlayerWhoSignedInBeforeIsSignedInHalfASecondAfterStart) {
  Open(engine::AdProvider::None, engine::GamesProvider::Local, kInstalled);
  StartScene();
  Step(Frames(0.5f) - 1);
  EXPECT_FALSE(PlayModeState::authenticated);
  Step();
  EXPECT_TRUE(PlayModeState::authenticated);
  Step();  // the service's answer
  EXPECT_TRUE(app->services().games().IsAuthenticated());
  EXPECT_EQ(Logged("Login Sucess"), 1);
  EXPECT_EQ(Logged(kAnalyticsError), 0);
}

// A failed sign-in at start is logged and still counts as tried; the analytics error is logged.
TEST_F(GPGDemoTest, FailedSignInAtStart) {
  Open(engine::AdProvider::None, engine::GamesProvider::Failing, kInstalled);
  StartScene();
  Step(Frames(0.5f) + 1);
  EXPECT_TRUE(PlayModeState::authenticated);  // whatever the outcome
  EXPECT_EQ(Logged("Login failed"), 1);
  EXPECT_EQ(Logged(kAnalyticsError), 1);
  EXPECT_EQ(app->prefs().GetInt("INSTALLED"), 1);
}

// Never signed in this run: sign in and wait 0.5 s; the player is signed in by then, so 1 s
// more; then the report and the screen.
TEST_F(GPGDemoTest, TheLeaderboardSignsInReportsTheLargerOfScoreAndBestThenShows) {
  // Each number is the larger one once: 40 against 120 must report 120, and 300 against 120 must
  // report 300.
  const struct { int score, best; } cases[] = {{40, 120}, {300, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    // The old App goes before its files do. Without the removals the second round would find
    // INSTALLED and sign in at start, and could find two leaderboard entries; the flag is static,
    // so it outlives the App.
    app.reset();
    PlayModeState::authenticated = false;
    std::filesystem::remove(dataDir / "leaderboard.json");
    std::filesystem::remove(dataDir / "prefs.json");
    log.clear();
    Open();
    StartScene();
    SetScores(c.score, c.best);
    GPGDemo::Instance()->ShowLeaderboardUI();
    // The waits add up to 90 frames: 30 for the sign-in, then 60 for the report, with the panel
    // still hidden after 89.
    Step(Frames(0.5f));
    EXPECT_TRUE(app->services().games().IsAuthenticated());
    EXPECT_EQ(app->prefs().GetInt("INSTALLED"), 1);  // the first sign-in
    // Unlike the sign-in at start, this path leaves the flag down.
    EXPECT_FALSE(PlayModeState::authenticated);
    Step(Frames(1) - 1);
    EXPECT_FALSE(PanelShown());
    Step();
    EXPECT_TRUE(PanelShown());
    Step();
    EXPECT_EQ(Logged("Update Score Success"), 1);
    const auto& entries = Games().leaderboard().Entries(GPGSIds::leaderboard_top_player);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].score, std::max(c.score, c.best));
    EXPECT_EQ(entries[0].player, "ann");
  }
}

TEST_F(GPGDemoTest, SignedInTheLeaderboardShowsAfterOneSecond) {
  Open(engine::AdProvider::None, engine::GamesProvider::Local, kInstalled);
  StartScene();
  // 30 frames up to the start-up sign-in, one for the service's answer and one to spare.
  Step(Frames(0.5f) + 2);
  ASSERT_TRUE(app->services().games().IsAuthenticated());
  // With the player signed in already, the half-second sign-in wait falls away and the panel comes
  // after 60 frames, not 90.
  GPGDemo::Instance()->OnShowLeaderBoard(77);
  Step(Frames(1) - 1);
  EXPECT_FALSE(PanelShown());
  Step();
  EXPECT_TRUE(PanelShown());
}

TEST_F(GPGDemoTest, AFailingServiceLogsEveryFailedSignInAndShowsNothing) {
  Open(engine::AdProvider::None, engine::GamesProvider::Failing);
  StartScene();
  GPGDemo::Instance()->ShowLeaderboardUI();
  Step(Frames(2) + 2);
  EXPECT_EQ(Logged("Login failed"), 2);  // activating signs in, then the glue tries once more
  EXPECT_EQ(Logged("Update Score Success") + Logged("Update Score Fail"), 0);  // nothing reported
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(app->prefs().HasKey("INSTALLED"));
}

TEST_F(GPGDemoTest, AReportThatCannotBeSavedLogsUpdateScoreFail) {
  dataDir.Write("file", "");
  // Set before Open, which hands the path to the App. A folder cannot be made beneath a plain
  // file, so signing in works while saving the score fails.
  dataPath = dataDir / "file" / "data";  // a data folder that cannot be made
  Open();
  StartScene();
  GPGDemo::Instance()->InitPlayServices();
  Step();
  ASSERT_TRUE(app->services().games().IsAuthenticated());
  GPGDemo::Instance()->OnAddScoreToLeaderBoard(10);
  Step();
  EXPECT_EQ(Logged("Update Score Fail"), 1);
  EXPECT_EQ(Logged("Update Score Success"), 0);
}

TEST_F(GPGDemoTest, SigningOutMeansTheNextLeaderboardSignsInAgain) {
  Open();
  StartScene();
  GPGDemo::Instance()->InitPlayServices();
  Step();
  // Signing out takes effect at once, with no frame stepped before the check.
  GPGDemo::Instance()->OnLogOut();
  EXPECT_FALSE(app->services().games().IsAuthenticated());
  GPGDemo::Instance()->OnShowLeaderBoard(5);
  // 122 frames cover both waits of the signed-out path, 30 and 60. The second success line is the
  // leaderboard's own sign-in; the first came from InitPlayServices.
  Step(Frames(2) + 2);
  EXPECT_EQ(Logged("Login Sucess"), 2);
  EXPECT_TRUE(PanelShown());
}

}  // namespace
}  // namespace octile
