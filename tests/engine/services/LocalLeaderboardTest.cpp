// The local leaderboard file: ranking, ties, the ten-entry cap, one line per player and score,
// what survives a reload, and bad files moved aside.
#include "engine/services/LocalLeaderboard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::LeaderboardEntry;
using engine::LocalLeaderboard;

constexpr const char* kBoard = "top";

std::vector<std::int64_t> Scores(const std::vector<LeaderboardEntry>& entries) {
  std::vector<std::int64_t> scores;
  for (const LeaderboardEntry& e : entries) scores.push_back(e.score);
  return scores;
}

// Gives a test its own folder and collects the log lines, so that a test can check both what was
// written to disk and what was reported.
class LocalLeaderboardTest : public ::testing::Test {
 protected:
  LocalLeaderboardTest() {
    engine::Log::SetListener([this](std::string_view line) { log.emplace_back(line); });
  }
  // The listener captures this fixture, so it has to go before the fixture does. The destructor's
  // body runs while `log` still exists; a line logged later would otherwise be written to a dead
  // vector.
  ~LocalLeaderboardTest() override { engine::Log::SetListener({}); }

  // Expects the add to succeed, also for a score too low to be kept: falling below the ten is not
  // an error.
  void Add(LocalLeaderboard& board, std::int64_t score, const std::string& player = "ann",
           const std::string& date = "2026-12-24") {
    std::string error;
    EXPECT_TRUE(board.Add(kBoard, {score, player, date}, error)) << error;
  }
  std::filesystem::path File() const { return folder / "leaderboard.json"; }
  // The files beside the leaderboard whose name starts with `prefix`.
  int FilesStartingWith(const std::string& prefix) const {
    // The plain "leaderboard.json" is shorter than the prefix "leaderboard.json.corrupt-" and so
    // is not counted with the files moved aside.
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
      if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
  }

  ::test::TempFolder folder;
  std::vector<std::string> log;
};

TEST_F(LocalLeaderboardTest, RanksBestFirstAndKeepsTheTenBestAcrossAReload) {
  {
    LocalLeaderboard board(File());
    EXPECT_TRUE(board.Entries(kBoard).empty());
    // Twelve scores out of order, so both the ranking and the cap are at work: 10 and 20 drop out
    // and 30 is left as the lowest.
    for (std::int64_t s : {50, 10, 120, 70, 30, 90, 20, 110, 60, 40, 80, 100}) Add(board, s);
    EXPECT_EQ(Scores(board.Entries(kBoard)), (std::vector<std::int64_t>{120, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
    Add(board, 5);  // below the ten: not kept
    EXPECT_EQ(board.Entries(kBoard).size(), LocalLeaderboard::kMaxEntries);
    EXPECT_EQ(board.Entries(kBoard).back().score, 30);
  }
  // The first board is gone by now, so what this one returns can only come from the file.
  LocalLeaderboard again(File());
  EXPECT_EQ(Scores(again.Entries(kBoard)), (std::vector<std::int64_t>{120, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
  EXPECT_EQ(again.Entries(kBoard).front(), (LeaderboardEntry{120, "ann", "2026-12-24"}));
  EXPECT_TRUE(again.Entries("other").empty());
  // Nothing logged means that neither the absent file at the start nor the reload was taken for a
  // bad file.
  EXPECT_TRUE(log.empty());
}

TEST_F(LocalLeaderboardTest, TiesKeepTheEarlierFirstAndAPlayersScoreIsKeptOnce) {
  LocalLeaderboard board(File());
  Add(board, 200, "ann", "2026-12-01");
  Add(board, 200, "bob", "2026-12-02");
  // The same player and score make a duplicate whatever the date. Bob's 200 is another player's
  // and ann could still add a different score, so neither is merged.
  Add(board, 200, "ann", "2026-12-03");  // ann's 200 again: the first date stays
  Add(board, 300, "bob", "2026-12-04");
  const std::vector<LeaderboardEntry> expected = {
      {300, "bob", "2026-12-04"}, {200, "ann", "2026-12-01"}, {200, "bob", "2026-12-02"}};
  EXPECT_EQ(board.Entries(kBoard), expected);
  // The order of equal scores has to survive the file as well, so a fresh board must return the
  // same list.
  EXPECT_EQ(LocalLeaderboard(File()).Entries(kBoard), expected);
}

TEST_F(LocalLeaderboardTest, ABadFileIsMovedAsideAndAFreshOneStarted) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"torn", R"({"version":1,"leaderboards":{"top":[{"score":5)"},
      {"not an object", "[1, 2]"},
      {"other version", R"({"version":7,"leaderboards":{}})"},
      {"version not a number", R"({"version":"1","leaderboards":{}})"},  // threw out of the load
      {"version past int", R"({"version":1e300,"leaderboards":{}})"},
      {"list not a list", R"({"version":1,"leaderboards":{"top":{"score":5}}})"},
      {"score not whole", R"({"version":1,"leaderboards":{"top":[{"score":5.5,"player":"a","date":"d"}]}})"},
      {"no player", R"({"version":1,"leaderboards":{"top":[{"score":5,"date":"d"}]}})"},
      {"too large", std::string(LocalLeaderboard::kMaxFileBytes + 1, ' ')},
  };
  // The cases go from text that does not parse, through wrong types and values, to a file one byte
  // over the size limit. They share one outcome: an empty board, one log line and one file moved
  // aside.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // Empties the folder between cases, so that the count of moved files below belongs to this
    // case alone.
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(e.path());
    folder.Write("leaderboard.json", c.text);
    LocalLeaderboard board(File());
    EXPECT_TRUE(board.Entries(kBoard).empty());
    // An ASSERT, since the lines below read log[0], which does not exist when nothing was logged.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Leaderboard: " + File().string()), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("moved aside to " + File().string() + ".corrupt-"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("starting a fresh one"), std::string::npos) << log[0];
    EXPECT_EQ(FilesStartingWith("leaderboard.json.corrupt-"), 1);
    // The bad file must be out of the way for good: a new score is saved under the usual name and
    // a second board reads it back.
    Add(board, 42);
    EXPECT_EQ(Scores(LocalLeaderboard(File()).Entries(kBoard)), (std::vector<std::int64_t>{42}));
  }
}

TEST_F(LocalLeaderboardTest, AFileThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
  folder.Write("file", "");
  // A path below a regular file can't be created, so the write fails without any need to change
  // permissions.
  LocalLeaderboard board(folder / "file" / "leaderboard.json");  // its folder is a file
  std::string error;
  EXPECT_FALSE(board.Add(kBoard, {10, "ann", "2026-12-24"}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
