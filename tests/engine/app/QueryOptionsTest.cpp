// The page's query string as arguments: what is taken, decoded and refused.
#include "engine/app/QueryOptions.h"

#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace {

using engine::QueryOptions;
using Args = std::vector<std::string>;

// The leading '?' is optional, pieces split at '&', empty pieces drop out and each name gains
// "--". So "?&&log&" leaves only "--log", and "?demo=&debug" loses the '=' of its empty value.
TEST(QueryOptions, PairsBecomeOptions) {
  const struct {
    const char* query;
    Args args;
  } cases[] = {
      {"", {}},
      {"?", {}},
      {"?ads=test", {"--ads=test"}},
      {"ads=test", {"--ads=test"}},
      {"?demo=4&seed=12", {"--demo=4", "--seed=12"}},
      {"?demo", {"--demo"}},
      {"?demo=&debug", {"--demo", "--debug"}},
      {"?&&log&", {"--log"}},
      {"?demo-policy=greedy", {"--demo-policy=greedy"}},
      {"?fixed-dt=0.016", {"--fixed-dt=0.016"}},
      {"?games=%66ail", {"--games=fail"}},
      {"?ads=a+b", {"--ads=a b"}},
      {"?demo=--assets", {"--demo=--assets"}},  // one argument: a bad value, not a second option
  };
  for (const auto& c : cases) {
    // Starts non-empty, so the comparison also proves that old contents are replaced, even by the
    // empty list an empty query gives.
    Args args{"left over"};
    EXPECT_EQ(QueryOptions::ToArguments(c.query, args), std::nullopt) << c.query;
    EXPECT_EQ(args, c.args) << c.query;
  }
}

// A refused name is quoted alone, a broken escape with its whole pair. Names are matched without
// dashes, so "--demo" is refused although "demo" is taken, and "seed=1" does not save a query that
// goes on with "zoom".
TEST(QueryOptions, PathsAndDriversAreRefused) {
  const struct {
    const char* query;
    const char* error;
  } cases[] = {
      {"?data-dir=/tmp", "the page does not take the option 'data-dir'"},
      {"?assets=/etc", "the page does not take the option 'assets'"},
      {"?script=-", "the page does not take the option 'script'"},
      {"?screenshot=a.png", "the page does not take the option 'screenshot'"},
      {"?headless", "the page does not take the option 'headless'"},
      {"?--demo", "the page does not take the option '--demo'"},
      {"?seed=1&zoom=2", "the page does not take the option 'zoom'"},
      {"?ads=%zz", "the address holds a broken %-escape: 'ads=%zz'"},
      {"?ads=te%4", "the address holds a broken %-escape: 'ads=te%4'"},
  };
  for (const auto& c : cases) {
    Args args;
    EXPECT_EQ(QueryOptions::ToArguments(c.query, args), c.error) << c.query;
  }
}

TEST(QueryOptions, EveryAllowedOptionIsOneTheCommandLineKnows) {
  for (const std::string& name : QueryOptions::Allowed()) {
    engine::CommandLine cl;
    // The name is passed without a value, so an option that needs one may fail here. Only an error
    // containing "unknown" fails the test.
    const auto error = engine::CommandLine::Parse({"--" + name}, cl);
    // The message dereferences error only when the check fails, and then it does hold a value.
    EXPECT_TRUE(!error || error->find("unknown") == std::string::npos) << name << ": " << *error;
  }
}

TEST(QueryOptions, AValueThatLooksLikeAnOptionStaysAValue) {
  // The last query spells its dashes as %2D, so "--script" appears only after decoding.
  for (const char* query : {"?demo=--assets", "?ads=--data-dir&debug", "?seed=%2D%2Dscript"}) {
    Args args;
    ASSERT_EQ(QueryOptions::ToArguments(query, args), std::nullopt) << query;
    engine::CommandLine cl;
    const auto error = engine::CommandLine::Parse(args, cl);
    // The query step accepts the text as a value; the refusal comes from the command line, which
    // must not read it as a path option.
    EXPECT_TRUE(error.has_value()) << query;
    EXPECT_TRUE(cl.assetDir.empty() && cl.dataDir.empty() && cl.script.empty()) << query;
  }
}

TEST(QueryOptions, TheTestAdsAndDemoAddressPlays) {
  Args args;
  ASSERT_EQ(QueryOptions::ToArguments("?ads=test&demo=4&seed=7", args), std::nullopt);
  engine::CommandLine cl;
  ASSERT_EQ(engine::CommandLine::Parse(args, cl), std::nullopt);
  EXPECT_EQ(cl.ads, engine::AdProvider::Test);
  EXPECT_TRUE(cl.demo);
  // The one argument "--demo=4" both turns the demo on and sets its time scale.
  EXPECT_EQ(cl.demoTimeScale, 4);
  EXPECT_EQ(cl.seed, 7u);
}

}  // namespace
