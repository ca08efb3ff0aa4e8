// The executable's balance simulator and soak run, end to end.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"

namespace {

// The table without its speed line, which differs from run to run.
std::string Table(const std::string& out) { return out.substr(0, out.find("speed")); }

TEST(SimulateCommand, PrintsTheTableAndWritesTheHistogram) {
  const test::TempFolder tmp;
  const std::string svg = (tmp / "scores.svg").string();
  const auto run = test::RunOctile({"--simulate", "3", "--seed", "7", "--demo", "20", "--report", svg});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* line : {"3 games, policy first-fit, seed 7, time scale 20", "score ", "moves ", "length (game s)",
                           "redraw bound hit", "game s per wall s", "histogram"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;
  const std::string chart = tmp.Read("scores.svg");
  int games = 0;
  const std::regex bar(": (\\d+) games</title>");
  for (auto it = std::sregex_iterator(chart.begin(), chart.end(), bar); it != std::sregex_iterator(); ++it)
    games += std::stoi((*it)[1].str());
  EXPECT_EQ(games, 3);
}

TEST(SimulateCommand, TheSameSeedPlaysTheSameGamesAndPoliciesDiffer) {
  const auto a = test::RunOctile({"--simulate", "4", "--seed", "11", "--demo", "20"});
  const auto b = test::RunOctile({"--simulate", "4", "--seed", "11", "--demo", "20"});
  const auto greedy = test::RunOctile({"--simulate", "4", "--seed", "11", "--demo", "20", "--demo-policy", "greedy"});
  ASSERT_EQ(a.exitCode, 0) << a.err;
  EXPECT_EQ(Table(a.out), Table(b.out));
  EXPECT_NE(greedy.out.find("policy greedy"), std::string::npos);
  EXPECT_NE(Table(greedy.out), Table(a.out));
}

TEST(SimulateCommand, AReportThatCannotBeWrittenEndsWithCodeOne) {
  const test::TempFolder tmp;
  const std::string svg = (tmp / "no-such-folder" / "scores.svg").string();
  const auto run = test::RunOctile({"--simulate", "1", "--seed", "7", "--demo", "20", "--report", svg});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("the report could not be written to " + svg), std::string::npos) << run.err;
}

TEST(SoakCommand, AShortSoakEndsCleanWithItsSummary) {
  const auto run = test::RunOctile({"--soak", "200", "--demo", "20", "--no-render", "--seed", "7"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* line : {"Octile soak: 200 game s at time scale 20", "faults 0", "resident MiB", "result: clean"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;
}

}  // namespace
