// The executable's balance simulator and soak run, end to end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"

namespace {

// The table without its speed line, which differs from run to run.
std::string Table(const std::string& out) { return out.substr(0, out.find("speed")); }

// The mean of a per-game row of the table ("moves", "score").
double Mean(const std::string& out, const std::string& row) {
  const std::size_t at = out.find("\n" + row + " ");
  return at == std::string::npos ? -1 : std::strtod(out.c_str() + at + 1 + row.size(), nullptr);
}

TEST(SimulateCommand, PrintsTheTableAndWritesTheHistogram) {
  const test::TempFolder tmp;
  const std::string svg = (tmp / "scores.svg").string();
  const auto run = test::RunOctile({"--simulate", "3", "--seed", "7", "--demo", "20", "--report", svg});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* line : {"3 games, policy first-fit, seed 7", "score ", "moves ", "length (game s)",
                           "redraw bound hit", "games per wall s", "histogram"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;
  const std::string chart = tmp.Read("scores.svg");
  int games = 0;  // each bar's tooltip: "<title>FROM-TO: N games</title>"
  for (std::size_t at = chart.find("<title>"); at != std::string::npos; at = chart.find("<title>", at + 1))
    games += std::atoi(chart.c_str() + chart.find(": ", at) + 2);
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

TEST(SimulateCommand, ScoreBandsChangedInThePieceTableShowInTheGames) {
  // A copy of the data files whose bands deal only the big pieces: 3 x 3, the bar of five,
  // 3 x 2 and the plus.
  const test::TempFolder assets;
  std::filesystem::copy(std::filesystem::path(OCTILE_ASSET_DIR) / "data", assets / "data");
  nlohmann::json table = nlohmann::json::parse(std::ifstream(assets / "data" / "pieces.json"));
  for (nlohmann::json& band : table.at("levelData"))
    for (std::size_t k = 0; k < band.at("weight").size(); ++k) {
      const std::string kind = table.at("listPattemsInfor").at(k).at("type");
      band.at("weight")[k] = kind == "O2" || kind == "I3" || kind == "New3" || kind == "Plus" ? 1 : 0;
    }
  std::ofstream(assets / "data" / "pieces.json") << table.dump();

  const auto shipped = test::RunOctile({"--simulate", "5", "--seed", "7", "--demo", "20"});
  const auto big =
      test::RunOctile({"--simulate", "5", "--seed", "7", "--demo", "20", "--assets", assets.path().string()});
  ASSERT_EQ(shipped.exitCode, 0) << shipped.err;
  ASSERT_EQ(big.exitCode, 0) << big.err;
  EXPECT_GT(Mean(big.out, "moves"), 0);
  EXPECT_LT(Mean(big.out, "moves"), Mean(shipped.out, "moves") * 0.75) << big.out << shipped.out;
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
