// The screen's view: the whole frame, or the largest rectangle within the kept shapes,
// centred; and the count of size changes that layouts refit on.
#include "engine/base/Screen.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/CaseName.h"

namespace engine {

// gtest's printer for failures, found by argument lookup.
void PrintTo(const Screen::View& v, std::ostream* os) {
  *os << v.width << " x " << v.height << " at (" << v.x << ", " << v.y << ")";
}

namespace {

// Shapes are height over width, and a limit of 0 means no limit. A 540 by 960 frame has shape
// 1.78, which lies between 4/3 and 7/3, so it is kept whole.
struct ViewCase {
  const char* name;
  int width, height;
  float minShape, maxShape;
  Screen::View view;
};

class ScreenViewTest : public ::testing::TestWithParam<ViewCase> {};

// Too wide a frame loses width: 1080 / (4/3) = 810, placed at (1920 - 810) / 2 = 555. Too tall a
// frame loses height: 300 * 7/3 = 700, placed at 150. Half pixels in the offset are dropped, so
// 112.5 becomes 112, and a side is held at one pixel even for an empty frame.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenViewTest,
                         ::testing::Values(ViewCase{"NoLimits", 1280, 720, 0, 0, {0, 0, 1280, 720}},
                                           ViewCase{"WithinTheShapes", 540, 960, 4.0f / 3, 7.0f / 3, {0, 0, 540, 960}},
                                           ViewCase{"OnTheWidestShape", 720, 960, 4.0f / 3, 7.0f / 3, {0, 0, 720, 960}},
                                           ViewCase{"Landscape", 1920, 1080, 4.0f / 3, 7.0f / 3, {555, 0, 810, 1080}},
                                           ViewCase{"Square", 900, 900, 4.0f / 3, 7.0f / 3, {112, 0, 675, 900}},
                                           ViewCase{"VeryTall", 300, 1000, 4.0f / 3, 7.0f / 3, {0, 150, 300, 700}},
                                           ViewCase{"OnlyAMinimum", 300, 1000, 4.0f / 3, 0, {0, 0, 300, 1000}},
                                           ViewCase{"NothingLeft", 0, 0, 4.0f / 3, 7.0f / 3, {0, 0, 1, 1}},
                                           ViewCase{"OnePixelHigh", 4000, 1, 4.0f / 3, 7.0f / 3, {1999, 0, 1, 1}}),
                         ::test::ByName);

TEST_P(ScreenViewTest, IsTheLargestCentredRectangleOfAKeptShape) {
  const ViewCase& c = GetParam();
  EXPECT_EQ(Screen::ViewFor(c.width, c.height, c.minShape, c.maxShape), c.view);
}

// The screen's state is static and shared by tests, so the count is compared with its value after
// the first Reset, not with zero.
TEST(Screen, CountsOnlyChangesAndResetDropsTheLimits) {
  Screen::Reset(540, 960);
  const std::uint64_t start = Screen::version();
  Screen::Set(540, 960);
  EXPECT_EQ(Screen::version(), start);
  Screen::KeepViewShape(4.0f / 3, 7.0f / 3);
  EXPECT_EQ(Screen::version(), start) << "the view did not change";
  Screen::Set(1280, 720);
  EXPECT_EQ(Screen::version(), start + 1);
  // 720 / (4/3) = 540: the width is as before, but the height fell from 960 to 720, which counts
  // as a change.
  EXPECT_EQ(Screen::view().width, 540);
  Screen::Reset(1280, 720);
  EXPECT_EQ(Screen::version(), start + 2) << "the view became the whole frame";
  EXPECT_EQ(Screen::view().width, 1280);
  // Leaves the shared state without limits for tests that run later in the process.
  Screen::Reset(540, 960);
}

}  // namespace
}  // namespace engine
