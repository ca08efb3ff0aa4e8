// The local player's name as the leaderboard keeps it.
#include "engine/services/LocalGamesService.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalGamesService, TheOsUserNameIsMadeFitToShow) {
  const struct {
    std::string raw, shown;
  } cases[] = {
      {"ann", "ann"},
      {"", "Player"},
      {"a\nb\tc\x7f", "abc"},
      {"\x01\x02", "Player"},
      {std::string(30, 'x'), std::string(24, 'x')},
      {std::string(23, 'x') + "\xc3\xa9", std::string(23, 'x')},  // no half character at the cut
  };
  for (const auto& c : cases) EXPECT_EQ(engine::LocalGamesService::DisplayName(c.raw), c.shown) << c.raw;
  EXPECT_FALSE(engine::LocalGamesService::LocalPlayerName().empty());
}

}  // namespace
