/*
 * Pins the line bonus and the rack and drag constants to their exact values.
 */
#include "game/settings/GameDefine.h"

#include <gtest/gtest.h>

namespace octile {
namespace {

TEST(GameDefine, LineBonusGrowsWithLinesClearedAtOnce) {
  // Indexed by lines cleared: 2 give 30, 5 give 150. From 8 on the bonus stays at 1000, checked
  // again with 16.
  const int expected[] = {0, 10, 30, 60, 100, 150, 250, 500, 1000, 1000};
  for (int lines = 0; lines < 10; ++lines) EXPECT_EQ(GameDefine::GetScore(lines), expected[lines]) << lines;
  EXPECT_EQ(GameDefine::GetScore(16), 1000);
}

TEST(GameDefine, LayersAndAlphasOfTheRackAndTheDrag) {
  EXPECT_EQ(GameDefine::selectingLayer, 5);
  EXPECT_EQ(GameDefine::freeLayer, 0);
  EXPECT_FLOAT_EQ(GameDefine::pattemDarkAlpha, 0.38f);
  EXPECT_FLOAT_EQ(GameDefine::pattemLightAlpha, 1.0f);
}

}  // namespace
}  // namespace octile
