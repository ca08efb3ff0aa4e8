// The executable's balance simulator and soak run, end to end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Json.h"

#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"

namespace {

// The table without its speed line, which differs from run to run.
std::string Table(const std::string& out) { return out.substr(0, out.find("speed")); }

// The mean of a per-game row of the table ("moves", "score").
double Mean(const std::string& out, const std::string& row) {
  // The newline before and the space after pin the name to the whole start of a line, so a row
  // cannot match inside another word. The number is read from just behind the name, as strtod
  // skips the spaces; -1 stands for a row that is not there.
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
  // The seed is the same in both runs, so the policy is what makes the tables differ.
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
      // Entry k of a band's weights belongs to entry k of the piece list, so the kind is looked up
      // by the same index.
      const std::string kind = table.at("listPattemsInfor").at(k).at("type");
      band.at("weight")[k] = kind == "O2" || kind == "I3" || kind == "New3" || kind == "Plus" ? 1 : 0;
    }
  // The temporary stream is closed at the end of this statement, so the new table is written out
  // before the simulator starts.
  std::ofstream(assets / "data" / "pieces.json") << table.dump();

  const auto shipped = test::RunOctile({"--simulate", "5", "--seed", "7", "--demo", "20"});
  const auto big =
      test::RunOctile({"--simulate", "5", "--seed", "7", "--demo", "20", "--assets", assets.path().string()});
  ASSERT_EQ(shipped.exitCode, 0) << shipped.err;
  ASSERT_EQ(big.exitCode, 0) << big.err;
  // Mean gives -1 for a missing row, which would pass the comparison below, so a positive value is
  // required first.
  EXPECT_GT(Mean(big.out, "moves"), 0);
  // The seed and the game count are the same in both runs; more than a quarter fewer moves is
  // asked for, so a small shift in the mean does not pass.
  EXPECT_LT(Mean(big.out, "moves"), Mean(shipped.out, "moves") * 0.75) << big.out << shipped.out;
}

TEST(SimulateCommand, AReportThatCannotBeWrittenEndsWithCodeOne) {
  const test::TempFolder tmp;
  // The folder in the middle is not created, so the file cannot be opened for writing.
  const std::string svg = (tmp / "no-such-folder" / "scores.svg").string();
  const auto run = test::RunOctile({"--simulate", "1", "--seed", "7", "--demo", "20", "--report", svg});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("the report could not be written to " + svg), std::string::npos) << run.err;
}

// The built game as a child with its output on pipes, so a signal can be sent once its run
// has begun (its first line on standard error says so).
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      dup2(err[1], 2);
      for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
      const rlimit cpu{120, 120};  // a run that ignores the signal ends here instead of hanging the test
      setrlimit(RLIMIT_CPU, &cpu);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      args.insert(args.begin(), OCTILE_BINARY);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(OCTILE_BINARY, argv.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    out_ = fdopen(out[0], "r");
    err_ = fdopen(err[0], "r");
  }
  ~Child() {
    if (out_) std::fclose(out_);
    if (err_) std::fclose(err_);
  }
  // The next line it writes on standard error, empty at the end.
  std::string ErrLine() {
    char line[512];
    return err_ && std::fgets(line, sizeof line, err_) ? line : "";
  }
  void Signal(int signal) const { kill(pid_, signal); }
  // Everything it writes on standard output, then its exit code (-1 when a signal ended it).
  int Wait(std::string& out) {
    for (int c; out_ && (c = std::fgetc(out_)) != EOF;) out += static_cast<char>(c);
    while (!ErrLine().empty()) {}
    int status = 0;
    waitpid(pid_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  FILE* err_ = nullptr;
};

// Ctrl-C and SIGTERM used to be turned into a quit event nobody read: only SIGKILL ended a run,
// with no summary.
TEST(SelfPlayingRun, ASignalStopsItWithTheSummaryOfWhatRan) {
  struct Case {
    std::vector<std::string> args;
    int signal;
    int exitCode;
    const char* summary;
    const char* marked;
  };
  const Case cases[] = {
      {{"--soak", "1000000000", "--demo", "100", "--no-render"},
       SIGINT,
       130,
       "result: clean",
       "interrupted by SIGINT at "},
      {{"--soak", "1000000000", "--demo", "100", "--no-render"},
       SIGTERM,
       143,
       "games finished ",  // a signal before the first frame leaves no memory sample
       "interrupted by SIGTERM at "},
      {{"--simulate", "10000000", "--demo", "100"}, SIGINT, 130, "per game", "by SIGINT after "},
      {{"--simulate", "10000000", "--demo", "100"}, SIGTERM, 143, "per game", "by SIGTERM after "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + std::to_string(c.signal));
    Child child(c.args);
    ASSERT_NE(child.ErrLine(), "");  // the run has begun
    child.Signal(c.signal);
    std::string out;
    EXPECT_EQ(child.Wait(out), c.exitCode) << out;
    EXPECT_NE(out.find(c.summary), std::string::npos) << out;
    EXPECT_NE(out.find(c.marked), std::string::npos) << out;
  }
}

TEST(SoakCommand, AShortSoakEndsCleanWithItsSummary) {
  const auto run = test::RunOctile({"--soak", "200", "--demo", "20", "--no-render", "--seed", "7"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* line : {"Octile soak: 200 game s at time scale 20", "faults 0", "resident MiB: first ",
                           "(4 samples)", "; second half ", "result: clean"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;
  EXPECT_EQ(run.out.find("interrupted"), std::string::npos) << run.out;
}

}  // namespace
