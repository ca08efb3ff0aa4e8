// The leaderboard panel: its lines, the player's highlighted, the empty board, and closing.
#include "game/services/LeaderboardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainState.h"
#include "game/services/ServicesFixture.h"
#include "game/ui/LostScript.h"

namespace octile {
namespace {

// Entries are handed straight to the panel, so no sign-in or score report is needed. The scene is
// loaded in SetUp because the panel is reached through its instance there.
class LeaderboardPanelTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Open();
    StartScene();
  }
  LeaderboardPanel& Panel() { return *LeaderboardPanel::Instance(); }
};

TEST_F(LeaderboardPanelTest, ShowsRankScoreAndDateWithThePlayersLinesHighlighted) {
  // The player's entry sits between two of another player's, so the highlight has to follow the
  // name and not the rank. Ranks come from the order of the list: 900 is first, 500 second.
  Panel().ShowLeaderboard({{900, "bob", "2026-12-20"}, {500, "ann", "2026-12-21"}, {300, "bob", "2026-12-22"}}, "ann");
  ASSERT_TRUE(Panel().IsShown());
  const auto& rows = Panel().rows;
  // The panel has ten rows whatever the number of entries. With three entries rows 0 to 2 are
  // active and 3 to 9 hidden; the check must stop the test, as the loop indexes into them.
  ASSERT_EQ(rows.size(), 10u);
  const struct {
    const char *rank, *score, *date;
    bool player;
  } expected[] = {
      {"1", "900", "2026-12-20", false}, {"2", "500", "2026-12-21", true}, {"3", "300", "2026-12-22", false}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(rows[i].root->activeSelf());
    EXPECT_EQ(rows[i].rank->text(), expected[i].rank);
    EXPECT_EQ(rows[i].score->text(), expected[i].score);
    EXPECT_EQ(rows[i].date->text(), expected[i].date);
    EXPECT_EQ(rows[i].player->text(), expected[i].player ? "ann" : "bob");
    EXPECT_EQ(rows[i].back->sprite(), expected[i].player ? Panel().playerRowSprite : Panel().rowSprite);
  }
  for (std::size_t i = 3; i < rows.size(); ++i) EXPECT_FALSE(rows[i].root->activeSelf());
  EXPECT_FALSE(Panel().emptyText->gameObject().activeSelf());
  EXPECT_EQ(Panel().playerText->text(), "ann");
}

// The limit counts the name alone: 12 characters stay as they are, while 13 are cut to 12 and the
// dots come on top.
TEST(LeaderboardPanelName, LongNamesAreCutByCharactersNotBytes) {
  EXPECT_EQ(LeaderboardPanel::ShortName("ann", 12), "ann");
  EXPECT_EQ(LeaderboardPanel::ShortName("abcdefghijkl", 12), "abcdefghijkl");
  EXPECT_EQ(LeaderboardPanel::ShortName("abcdefghijklm", 12), "abcdefghijkl...");
  // Each of these letters takes two bytes in UTF-8. Three letters cut to two keep four bytes; a
  // cut at two bytes would leave a single letter.
  EXPECT_EQ(LeaderboardPanel::ShortName("\xc3\xa9\xc3\xa9\xc3\xa9", 2),
            "\xc3\xa9\xc3\xa9...");  // two e-acutes kept whole
}

TEST_F(LeaderboardPanelTest, AnEmptyBoardSaysSo) {
  Panel().ShowLeaderboard({}, "ann");
  EXPECT_TRUE(Panel().emptyText->gameObject().activeSelf());
  for (const auto& row : Panel().rows) EXPECT_FALSE(row.root->activeSelf());
}

TEST_F(LeaderboardPanelTest, ItsButtonClosesIt) {
  Panel().ShowLeaderboard({{10, "ann", "2026-12-24"}}, "ann");
  Step();
  nlohmann::json s = Snapshot();
  ASSERT_TRUE(s.at("panels").at("leaderboard").at("shown"));
  // A reference into `s`, so `s` must not be replaced before the tap has read the position. The
  // last check takes a fresh snapshot for the same reason: `s` does not follow the panel.
  const nlohmann::json& button = s.at("buttons").at("leaderboardCloseButton");
  ASSERT_TRUE(button.at("shown"));
  TapAt(button.at("center").at(0), button.at("center").at(1));
  // The press is fed in the first frame and the release in the second, so a single step would
  // leave the tap unfinished.
  Step(2);
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_FALSE(Snapshot().at("panels").at("leaderboard").at("shown"));
}

}  // namespace
}  // namespace octile

namespace octile {
namespace {

TEST_F(LeaderboardPanelTest, TapsOnThePanelDoNotReachTheGameOverButtonsBelow) {
  MainCanvas::Main()->lostScript->GameOver(false);
  Step(Frames(3));
  ASSERT_EQ(MainState::state, MainState::State::GameOver);
  // The position is read while the button is still uncovered, then used for a tap once the panel
  // lies over it.
  const nlohmann::json play = Snapshot().at("buttons").at("playButton");
  ASSERT_TRUE(play.at("shown"));
  Panel().ShowLeaderboard({}, "ann");
  TapAt(play.at("center").at(0), play.at("center").at(1));
  // Long enough for a try-again to have left GameOver, had the tap reached the button.
  Step(Frames(3));
  EXPECT_EQ(MainState::state, MainState::State::GameOver);  // try-again did not run
  EXPECT_TRUE(Panel().IsShown());
}

// The same key has two meanings: with the panel up it closes the panel, without it it starts a new
// game. The three seconds after the first press give a wrongly passed-on try-again time to show
// itself.
TEST_F(LeaderboardPanelTest, TheBackKeyClosesItAndLeavesTheGameOverScreenAsItIs) {
  MainCanvas::Main()->lostScript->GameOver(false);
  Step(Frames(3));
  ASSERT_EQ(MainState::state, MainState::State::GameOver);
  Panel().ShowLeaderboard({}, "ann");
  Back();
  Step(2);
  EXPECT_FALSE(Panel().IsShown());
  Step(Frames(3));
  EXPECT_EQ(MainState::state, MainState::State::GameOver);  // the press was the panel's, not try-again
  Back();                                                   // the next press, past the gap, is the screen's again
  Step(Frames(3));
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
}

}  // namespace
}  // namespace octile
