// Command line: every option, every error message, and the built executable's exit codes.
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/script/RunOctile.h"
#include "support/TempFolder.h"

namespace {

using engine::CommandLine;

// Parse fills the struct it is handed and returns an optional message. An empty optional means the
// arguments were accepted, so the comparison with nullopt is the success check throughout these
// tests.
TEST(CommandLine, NoOptionsGiveTheDefaults) {
  CommandLine cl;
  EXPECT_EQ(CommandLine::Parse({}, cl), std::nullopt);
  EXPECT_FALSE(cl.help || cl.headless || cl.fullscreen || cl.log || cl.debug);
  EXPECT_EQ(cl.width, 540);
  EXPECT_EQ(cl.height, 960);
  EXPECT_FALSE(cl.fixedDt.has_value());
  // Zero marks that no frame count was given. The option itself refuses 0, as the error table
  // below shows, so the two cases cannot be confused.
  EXPECT_EQ(cl.frames, 0u);
  EXPECT_FALSE(cl.seed.has_value());
  EXPECT_TRUE(cl.screenshot.empty() && cl.script.empty() && cl.dataDir.empty() && cl.assetDir.empty());
  EXPECT_EQ(cl.ads, engine::AdProvider::None);
  EXPECT_EQ(cl.games, engine::GamesProvider::Local);
}

// A row that names one provider option still checks both fields, so an option that disturbed its
// neighbour would fail. The word "default" for ads gives the same value as leaving the option out.
TEST(CommandLine, ServiceProvidersArePicked) {
  const struct {
    std::vector<std::string> args;
    engine::AdProvider ads;
    engine::GamesProvider games;
  } cases[] = {
      {{"--ads", "default", "--games", "local"}, engine::AdProvider::None, engine::GamesProvider::Local},
      {{"--ads", "test"}, engine::AdProvider::Test, engine::GamesProvider::Local},
      {{"--games", "fail"}, engine::AdProvider::None, engine::GamesProvider::Failing},
  };
  for (const auto& c : cases) {
    // A fresh struct for each row keeps a provider set by an earlier row from hiding a default
    // that was not applied.
    CommandLine cl;
    EXPECT_EQ(CommandLine::Parse(c.args, cl), std::nullopt);
    EXPECT_EQ(cl.ads, c.ads);
    EXPECT_EQ(cl.games, c.games);
  }
}

TEST(CommandLine, EveryOptionIsParsed) {
  CommandLine cl;
  // The seed is 2^64 - 1, the largest value a std::uint64_t holds, so parsing through a signed or
  // floating type would lose it. The script value "-" begins with a dash, yet has to be taken as a
  // value and not as the next option.
  EXPECT_EQ(CommandLine::Parse({"--headless",   "--fullscreen",
                                "--log",        "--debug",
                                "--size",       "720x1280",
                                "--fixed-dt",   "0.02",
                                "--frames",     "30",
                                "--screenshot", "shot.png",
                                "--script",     "-",
                                "--seed",       "18446744073709551615",
                                "--data-dir",   "data",
                                "--assets",     "assets",
                                "--help"},
                               cl),
            std::nullopt);
  EXPECT_TRUE(cl.headless);
  EXPECT_TRUE(cl.fullscreen);
  EXPECT_TRUE(cl.log);
  EXPECT_TRUE(cl.debug);
  EXPECT_TRUE(cl.help);
  EXPECT_EQ(cl.width, 720);
  EXPECT_EQ(cl.height, 1280);
  // An assertion that stops the test is needed here, because the next line dereferences the
  // optional and doing so while it is empty is undefined.
  ASSERT_TRUE(cl.fixedDt.has_value());
  // 0.02 has no exact binary form, so the comparison allows a few units of rounding.
  EXPECT_FLOAT_EQ(*cl.fixedDt, 0.02f);
  EXPECT_EQ(cl.frames, 30u);
  EXPECT_EQ(cl.screenshot, "shot.png");
  EXPECT_EQ(cl.script, "-");
  EXPECT_EQ(cl.seed, std::optional<std::uint64_t>(18446744073709551615ull));
  EXPECT_EQ(cl.dataDir, "data");
  EXPECT_EQ(cl.assetDir, "assets");

  CommandLine shortHelp;
  EXPECT_EQ(CommandLine::Parse({"-h"}, shortHelp), std::nullopt);
  EXPECT_TRUE(shortHelp.help);
}

TEST(CommandLine, ValuesAfterAnEqualsSign) {
  CommandLine cl;
  ASSERT_EQ(CommandLine::Parse({"--data-dir=--headless", "--size=600x800", "--script=-", "--fixed-dt=0.001",
                                "--screenshot=-shot.png", "--demo=3"},
                               cl),
            std::nullopt);
  EXPECT_EQ(cl.dataDir, "--headless");
  EXPECT_EQ(cl.width, 600);
  EXPECT_EQ(cl.height, 800);
  EXPECT_EQ(cl.script, "-");
  EXPECT_FLOAT_EQ(*cl.fixedDt, 0.001f);
  EXPECT_EQ(cl.screenshot, "-shot.png");
  EXPECT_EQ(cl.demoTimeScale, 3);
  EXPECT_FALSE(cl.headless);
  CommandLine longest;
  ASSERT_EQ(CommandLine::Parse({"--fixed-dt", "1", "--size", "8192x64"}, longest), std::nullopt);
  EXPECT_FLOAT_EQ(*longest.fixedDt, 1.0f);
  EXPECT_EQ(longest.width, 8192);
}

// --demo has an optional value, which makes it the awkward option to parse: "--demo 4" takes the 4
// as the time scale, while "--demo --headless" must leave the scale empty and still read
// --headless as an option. The rows put it last, before a number and before another option.
TEST(CommandLine, SelfPlayingOptionsAreParsed) {
  const struct {
    std::vector<std::string> args;
    bool demo;
    // Empty means that --demo came without a number, which is kept apart from an explicit scale of
    // 1.
    std::optional<int> timeScale;
    std::uint64_t simulate;
    std::optional<double> soak;
  } cases[] = {
      {{"--demo"}, true, std::nullopt, 0, std::nullopt},
      {{"--demo", "4"}, true, 4, 0, std::nullopt},
      {{"--demo", "--headless"}, true, std::nullopt, 0, std::nullopt},
      {{"--headless", "--demo", "100", "--fixed-dt", "0.02"}, true, 100, 0, std::nullopt},
      {{"--simulate", "1000", "--demo-policy", "greedy", "--report", "r.svg", "--seed", "3"},
       false,
       std::nullopt,
       1000,
       std::nullopt},
      {{"--soak", "3600", "--demo", "8", "--no-render"}, true, 8, 0, 3600.0},
  };
  for (const auto& c : cases) {
    // The arguments are joined into one string for the trace, so a failure inside the loop says
    // which row it came from.
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    CommandLine cl;
    // A refused row ends the whole test here, since the field checks after it would then mean
    // nothing.
    ASSERT_EQ(CommandLine::Parse(c.args, cl), std::nullopt);
    EXPECT_EQ(cl.demo, c.demo);
    EXPECT_EQ(cl.demoTimeScale, c.timeScale);
    EXPECT_EQ(cl.simulate, c.simulate);
    EXPECT_EQ(cl.soak, c.soak);
  }
  // The policy and the report path have no column in the table, so they get a parse of their own.
  CommandLine cl;
  ASSERT_EQ(CommandLine::Parse({"--simulate", "5", "--demo-policy", "greedy", "--report", "r.svg"}, cl), std::nullopt);
  EXPECT_EQ(cl.demoPolicy, "greedy");
  EXPECT_EQ(cl.report, "r.svg");
  // This parse goes into the struct that the previous one filled. Its success and noRender are
  // what is looked at, so nothing here settles whether older values are cleared.
  ASSERT_EQ(CommandLine::Parse({"--no-render", "--demo"}, cl), std::nullopt);
  EXPECT_TRUE(cl.noRender);
}

TEST(CommandLine, BadOptionsGiveAMessage) {
  const std::string size = "--size wants WIDTHxHEIGHT in pixels, each 64 to 8192 (e.g. 540x960)";
  const std::string dt = "--fixed-dt wants seconds from 0.001 to 1 (e.g. 0.0166667)";
  const std::string frames = "--frames wants a whole number of frames from 1";
  const std::string demo = "--demo wants a whole time scale from 1 to 100 (e.g. 4)";
  const std::string soak = "--soak wants game seconds from 0.001 to 1000000000 (e.g. 3600)";
  const std::string seed = "--seed wants a whole number";
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see --help)"},
      {{"headless"}, "unknown option 'headless' (see --help)"},
      {{"--headless", "--frames", "5", "extra"}, "unknown option 'extra' (see --help)"},
      {{"--size"}, size},
      {{"--size", "540"}, size},
      {{"--size", "540x"}, size},
      {{"--size", "63x960"}, size},
      {{"--size", "540x8193"}, size},
      {{"--size", "540x960x2"}, size},
      {{"--size", "16384x16384"}, size},  // the script's resize has the same cap
      {{"--size", "wide"}, size},
      {{"--fixed-dt"}, dt},
      {{"--fixed-dt", "0"}, dt},
      {{"--fixed-dt", "-0.01"}, dt},
      {{"--fixed-dt", "1.5"}, dt},
      {{"--fixed-dt", "nan"}, dt},
      {{"--fixed-dt", "fast"}, dt},
      {{"--fixed-dt", "1e-30"}, dt},
      {{"--fixed-dt", "0.0009"}, dt},
      {{"--fixed-dt", "1.001"}, dt},
      {{"--frames"}, frames},
      {{"--frames", "0"}, frames},
      {{"--frames", "-5"}, frames},
      {{"--frames", "10x"}, frames},
      {{"--seed"}, seed},
      {{"--seed", "-1"}, seed},
      {{"--seed", "0x10"}, seed},
      {{"--seed", "18446744073709551616"}, seed},
      {{"--screenshot"}, "--screenshot wants a file path"},
      {{"--screenshot", ""}, "--screenshot wants a file path"},
      {{"--script"}, "--script wants a file path, or - for standard input"},
      {{"--data-dir"}, "--data-dir wants a folder"},
      {{"--assets"}, "--assets wants a folder"},
      {{"--demo", "0"}, demo},
      {{"--demo", "101"}, demo},
      {{"--demo", "-3"}, demo},
      {{"--demo", "2.5"}, demo},
      {{"--demo", "fast"}, demo},
      {{"--demo=--headless"}, demo},
      {{"--demo", "--demo-policy", "best"}, "--demo-policy wants first-fit or greedy"},
      {{"--demo-policy", "greedy"}, "--demo-policy goes with --demo, --simulate or --soak"},
      {{"--simulate"}, "--simulate wants a number of games from 1 to 10000000"},
      {{"--simulate", "0"}, "--simulate wants a number of games from 1 to 10000000"},
      {{"--simulate", "10000001"}, "--simulate wants a number of games from 1 to 10000000"},
      {{"--report", "r.svg"}, "--report goes with --simulate"},
      {{"--simulate", "3", "--report"}, "--report wants a file path"},
      {{"--soak", "0"}, soak},
      {{"--soak", "inf"}, soak},
      {{"--simulate", "3", "--soak", "60"}, "--simulate and --soak are separate runs: give one of them"},
      {{"--simulate", "3", "--frames", "60"},
       "--simulate and --soak run by themselves: no --script, --screenshot or --frames"},
      {{"--soak", "60", "--script", "s.txt"},
       "--simulate and --soak run by themselves: no --script, --screenshot or --frames"},
      {{"--no-render", "--screenshot", "a.png"}, "--screenshot needs drawing: not with --no-render"},
      {{"--ads"}, "--ads wants default or test"},
      {{"--ads", "TEST"}, "--ads wants default or test"},
      {{"--games", "remote"}, "--games wants local or fail"},
      // A value that looks like the next option is that option, unless given with '='.
      {{"--data-dir", "--headless"},
       "--data-dir wants a folder; '--headless' looks like an option (give a value that starts with - as "
       "--data-dir=VALUE)"},
      {{"--screenshot", "-x.png"},
       "--screenshot wants a file path; '-x.png' looks like an option (give a value that starts with - as "
       "--screenshot=VALUE)"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--bogus=1"}, "unknown option '--bogus' (see --help)"},
      {{"--data-dir="}, "--data-dir wants a folder"},
      // Given twice, one of the two would silently lose.
      {{"--size", "540x960", "--size", "600x800"}, "--size is given twice"},
      {{"--headless", "--frames", "3", "--headless"}, "--headless is given twice"},
      {{"--seed=1", "--seed", "2"}, "--seed is given twice"},
      {{"-h", "--help"}, "--help is given twice"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    CommandLine cl;
    EXPECT_EQ(CommandLine::Parse(c.args, cl), c.message);
  }
}

// Exit code 2 stands for input the program refuses, here and for a bad script line. A failure
// while carrying out a valid command gives 1, as the screenshot test shows.
TEST(CommandLineBinary, AnUnknownOptionExitsWithCodeTwo) {
  const auto run = test::RunOctile({"--bogus"});
  EXPECT_EQ(run.exitCode, 2);
  // A substring search, so other text on the error stream does not matter.
  EXPECT_NE(run.err.find("unknown option '--bogus'"), std::string::npos) << run.err;
}

// The names are listed by hand, so a new option has to be added here before its help text is
// covered.
TEST(CommandLineBinary, HelpListsEveryOption) {
  const auto run = test::RunOctile({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option :
       {"--headless",  "--size",     "--fullscreen",  "--fixed-dt", "--frames", "--screenshot", "--script",
        "--seed",      "--data-dir", "--assets",      "--ads",      "--games",  "--log",        "--help",
        "--no-render", "--demo",     "--demo-policy", "--simulate", "--report", "--soak"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// The help is made from the same table as the parse: each line names an option Parse knows.
TEST(CommandLine, HelpLinesComeFromTheOptions) {
  const std::string usage = CommandLine::Usage("Keys:\n  Escape  back\n");
  EXPECT_TRUE(
      usage.starts_with("Usage: octile [options]\n  --headless" + std::string(12, ' ') + "run without a window"));
  EXPECT_NE(usage.find("\n  --size WxH" + std::string(12, ' ') + "window or frame size"), std::string::npos) << usage;
  EXPECT_NE(usage.find("\n                        test card and banner strip\n"), std::string::npos) << usage;
  EXPECT_TRUE(usage.ends_with("this text\n\nKeys:\n  Escape  back\n")) << usage;
  std::istringstream lines(usage);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line) && !line.empty()) {
    if (line.starts_with("   ")) continue;  // a continued help line
    const std::string name = line.substr(2, line.find(' ', 2) - 2);
    SCOPED_TRACE(name);
    EXPECT_LE(line.size(), 100u);
    CommandLine cl;
    const auto error = CommandLine::Parse({name}, cl);
    EXPECT_TRUE(!error || error->find("unknown option") == std::string::npos) << *error;
  }
}

// The debug log is for --log: a normal run said "Adapter: LocalAds not ready." on stderr and the
// games service's "Login Sucess" on stdout.
TEST(CommandLineBinary, ANormalRunPrintsNothingAndLogEchoesTheLog) {
  test::TempFolder tmp;
  const std::vector<std::string> args = {"--headless", "--fixed-dt", "0.0166667",        "--frames",
                                         "240",        "--data-dir", tmp.path().string()};
  const auto quiet = test::RunOctile(args);
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(quiet.err, "");
  std::vector<std::string> logged = args;
  logged.push_back("--log");
  const auto run = test::RunOctile(logged);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("Adapter: LocalAds not ready."), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(CommandLineBinary, ABadScriptLineExitsWithCodeTwoNamingTheLine) {
  test::TempFolder tmp;
  tmp.Write("script.txt", "# a tap\nwait 1\ndown 10\nquit\n");
  // The frame limit keeps the run short if the script were accepted by mistake, and the data
  // folder points into the temporary one.
  const auto run = test::RunOctile(
      {"--headless", "--frames", "5", "--data-dir", tmp.path().string(), "--script", (tmp / "script.txt").string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 3: down wants 2 arguments (X Y), got 1"), std::string::npos) << run.err;
}

TEST(CommandLineBinary, AScreenshotThatCannotBeWrittenEndsWithCodeOne) {
  test::TempFolder tmp;
  // The path is well formed, so the command line accepts it. The write fails later because the
  // parent folder was never created, and that is why the code is 1 and not 2.
  const std::string shot = (tmp / "no-such-folder" / "shot.png").string();
  const auto run =
      test::RunOctile({"--headless", "--frames", "3", "--data-dir", tmp.path().string(), "--screenshot", shot});
  EXPECT_EQ(run.exitCode, 1);
  std::string message = "Screenshot could not be written to ";
  message += shot;  // appended: g++ 12 at -O2 takes `"..." + shot` for an overlapping copy
  EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
}

}  // namespace
