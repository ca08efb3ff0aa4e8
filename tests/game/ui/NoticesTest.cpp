// The brief notices: the leaderboard's signing-in state and a failed sign-in, a score that could
// not be sent, a link the platform cannot open, a data folder that cannot be written; each says
// so once, briefly, and the game goes on.
#include "game/ui/Notices.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/RunOctile.h"
#include "game/app/MainCanvas.h"
#include "game/services/AdsControl.h"
#include "game/services/GPGDemo.h"
#include "game/services/ServicesFixture.h"
#include "game/settings/PlayModeState.h"
#include "game/ui/LostScript.h"
#include "game/ui/PauseScript.h"

namespace octile {
namespace {

using nlohmann::json;

// The texts as the scene data gives them.
std::string Text(const char* key) {
  json d;
  std::ifstream(OCTILE_ASSET_DIR "/data/ui.json") >> d;
  return d.at("notices").at("texts").at(key);
}

class NoticesTest : public ServicesFixture {
 protected:
  json Shown() const { return Snapshot().at("notices"); }
  bool Showing(const char* key) const {
    const json shown = Shown();
    return std::find(shown.begin(), shown.end(), Text(key)) != shown.end();
  }
  static int NoticeFrames() { return Frames(2.5f) + 1; }
};

// At once on the tap, until the leaderboard shows (a local sign-in) or the sign-in fails.
TEST_F(NoticesTest, LeaderboardShowsSigningInUntilAnswered) {
  const struct {
    const char* name;
    engine::GamesProvider games;
    bool fails;
  } cases[] = {{"Local", engine::GamesProvider::Local, false}, {"Failing", engine::GamesProvider::Failing, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.reset();
    PlayModeState::authenticated = false;
    Open(engine::AdProvider::None, c.games);
    StartScene();
    EXPECT_FALSE(GPGDemo::Instance()->signingIn());
    GPGDemo::Instance()->ShowLeaderboardUI();
    EXPECT_TRUE(GPGDemo::Instance()->signingIn()) << "at once";
    EXPECT_TRUE(Showing("signingIn"));
    Step(Frames(0.5f) + 2);  // the answer is in
    EXPECT_EQ(Showing("signInFailed"), c.fails);
    EXPECT_EQ(GPGDemo::Instance()->signingIn(), !c.fails);
    Step(Frames(1.5f));
    EXPECT_FALSE(GPGDemo::Instance()->signingIn());
    EXPECT_FALSE(Showing("signingIn"));
    Step(NoticeFrames());
    EXPECT_EQ(Shown(), json::array()) << "brief";
  }
}

TEST_F(NoticesTest, SignedInLeaderboardShowsNoSigningIn) {
  Open(engine::AdProvider::None, engine::GamesProvider::Local, R"({"INSTALLED":1})");
  StartScene();
  Step(Frames(0.5f) + 2);
  GPGDemo::Instance()->ShowLeaderboardUI();
  EXPECT_FALSE(GPGDemo::Instance()->signingIn());
  EXPECT_EQ(Shown(), json::array());
}

// Every link button goes through the one path: headless there is nothing to open it with.
TEST_F(NoticesTest, LinkThatCannotOpenSaysSo) {
  Open();
  StartScene();
  const struct {
    const char* name;
    std::function<void()> tap;
  } links[] = {
      {"PauseRate", [] { MainCanvas::Main()->pauseScript->RateClick(); }},
      {"PauseMore", [] { MainCanvas::Main()->pauseScript->MoreClick(); }},
      {"Social", [] { AdsControl::Instance()->ShowFB(); }},
      {"StoreRate", [] { AdsControl::Instance()->RateMyGame(); }},
  };
  for (const auto& link : links) {
    SCOPED_TRACE(link.name);
    EXPECT_EQ(Shown(), json::array());
    link.tap();
    EXPECT_EQ(Shown(), json::array({Text("linkFailed")}));
    Step(NoticeFrames());
  }
}

// A folder that cannot be made: the score report fails, and the start said nothing is kept.
TEST_F(NoticesTest, UnwritableFolderSaysNothingIsKept) {
  dataDir.Write("file", "");
  dataPath = dataDir / "file" / "data";
  Open();
  StartScene();
  EXPECT_EQ(Shown(), json::array({Text("notKept")}));
  GPGDemo::Instance()->InitPlayServices();
  Step();
  GPGDemo::Instance()->OnAddScoreToLeaderBoard(10);
  Step();
  EXPECT_EQ(Shown(), json::array({Text("notKept"), Text("reportFailed")})) << "the oldest first";
  Step(Frames(5) + 1);
  EXPECT_EQ(Shown(), json::array());
}

// The executable on a folder no process can write (/proc/1, even as root): one line on
// standard error at start, the notice on screen, and the game plays on to a clean exit.
TEST(UnwritableDataFolder, SaidOnceAndPlaysOn) {
  const test::OctileRun run =
      test::RunOctile({"--headless", "--fixed-dt", "0.0166667", "--data-dir", "/proc/1", "--script", "-"},
                      "wait 240\nstate -\nwait 30\nbackground\nwait 5\nstate -\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::size_t lines = 0;
  for (std::size_t at = run.err.find("progress will not be kept"); at != std::string::npos;
       at = run.err.find("progress will not be kept", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << run.err;
  EXPECT_NE(run.err.find("/proc/1"), std::string::npos);
  const std::size_t end = run.out.find('\n');
  ASSERT_NE(end, std::string::npos) << run.out;
  const json first = json::parse(run.out.substr(0, end)), later = json::parse(run.out.substr(end + 1));
  EXPECT_EQ(first.at("notices"), json::array({Text("notKept")}));
  EXPECT_EQ(later.at("state"), "Ingame") << "after a save that could not be written";
}

}  // namespace
}  // namespace octile
