/*
 * Checks the board's row and column pair: conversion from an engine vector, distance and printing.
 */
#include "game/board/Vec2.h"

#include <gtest/gtest.h>

namespace octile {
namespace {

TEST(Vec2, FromAVectorTakesRowFromYAndTruncatesTowardsZero) {
  const Vec2 v(engine::Vector2(2.9f, -1.7f));
  EXPECT_EQ(v.R, -1);
  EXPECT_EQ(v.C, 2);
  EXPECT_EQ(Vec2(), Vec2(0, 0));
}

TEST(Vec2, FastDistanceIsTheLargerAxisDistance) {
  // The rows differ by 3 and the columns by 2, so the distance is 3, not their sum of 5.
  EXPECT_EQ(Vec2::FastDistance(Vec2(1, 7), Vec2(4, 5)), 3);
  EXPECT_EQ(Vec2::FastDistance(Vec2(0, 0), Vec2(-2, 6)), 6);
}

TEST(Vec2, PrintsRowThenColumn) {
  EXPECT_EQ(Vec2(3, 5).Print(), "(3,5)");
  EXPECT_EQ(Vec2(-1, 12).Print(), "(-1,12)");
}

}  // namespace
}  // namespace octile
