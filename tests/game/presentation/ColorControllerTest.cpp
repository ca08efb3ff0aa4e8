// The grey-scale switch on the renderer's globals: both fades frame by frame, their ends, the
// instant switch-off, a zero duration and a stopped clock.
#include "game/presentation/ColorController.h"

#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "engine/render/ShaderGlobals.h"

namespace octile {
namespace {

using engine::ShaderGlobals;

float Factor() { return ShaderGlobals::GetGlobalFloat(ShaderGlobals::kGrayFactor); }
bool KeywordOn() { return ShaderGlobals::IsKeywordEnabled(ShaderGlobals::kGrayKeyword); }

class ColorControllerTest : public ::testing::Test {
 protected:
  ColorControllerTest() {
    ShaderGlobals::Reset();
    scene.Step();  // routines started from here add this frame's time in their first pass
  }
  ~ColorControllerTest() override { ShaderGlobals::Reset(); }

  ColorController* color = nullptr;
  test::WidgetScene scene{[this](engine::GameObject& o) {
    color = o.AddComponent<ColorController>();
    color->durationGray = 1;
    color->maxGray = 1;
  }};
};

TEST_F(ColorControllerTest, GrayOnRisesToMaxGrayAndKeepsTheKeyword) {
  color->maxGray = 0.8f;
  color->GrayOn();
  EXPECT_TRUE(KeywordOn());
  EXPECT_FLOAT_EQ(Factor(), 0.05f);  // 1/16 of the way in the first pass
  scene.Step(7);
  EXPECT_FLOAT_EQ(Factor(), 0.4f);  // half a second: half of maxGray
  scene.Step(8);
  EXPECT_FLOAT_EQ(Factor(), 0.8f);  // the last pass: timer 1
  scene.Step();
  EXPECT_FLOAT_EQ(Factor(), 0.8f);  // the end step
  EXPECT_TRUE(KeywordOn());
}

TEST_F(ColorControllerTest, GrayOffAnimFromOffSwitchesOnFallsToZeroAndSwitchesOff) {
  ASSERT_FALSE(KeywordOn());
  color->GrayOffAnim();
  EXPECT_TRUE(KeywordOn());
  EXPECT_FLOAT_EQ(Factor(), 0.9375f);
  scene.Step(7);
  EXPECT_FLOAT_EQ(Factor(), 0.5f);
  scene.Step(8);
  EXPECT_FLOAT_EQ(Factor(), 0);
  EXPECT_TRUE(KeywordOn());
  scene.Step();
  EXPECT_FLOAT_EQ(Factor(), 0);
  EXPECT_FALSE(KeywordOn());
}

TEST_F(ColorControllerTest, AnUnevenDurationOvershootsInItsLastPassThenEndsExactly) {
  color->durationGray = 0.3f;  // 4.8 frames
  color->GrayOn();
  scene.Step(4);
  EXPECT_GT(Factor(), 1);  // timer 0.3125, not clamped
  scene.Step();
  EXPECT_EQ(Factor(), 1);
  color->GrayOffAnim();
  scene.Step(4);
  EXPECT_LT(Factor(), 0);
  scene.Step();
  EXPECT_EQ(Factor(), 0);
  EXPECT_FALSE(KeywordOn());
}

TEST_F(ColorControllerTest, GrayOffIsAtOnceAndAZeroDurationEndsInTheFirstStep) {
  color->GrayOn();
  scene.Step(3);
  color->GrayOff();
  EXPECT_FALSE(KeywordOn());
  EXPECT_EQ(Factor(), 0);

  color->durationGray = 0;
  color->GrayOn();
  EXPECT_TRUE(KeywordOn());
  EXPECT_EQ(Factor(), 1);
}

TEST_F(ColorControllerTest, FadesStandStillAtTimeScaleZeroAndStopWithTheirObject) {
  color->GrayOn();
  scene.Step(3);
  const float reached = Factor();
  engine::Time::SetTimeScale(0);
  scene.Step(10);
  EXPECT_EQ(Factor(), reached);
  engine::Time::SetTimeScale(1);
  scene.widget->SetActive(false);  // stopped without its end step
  scene.Step(20);
  EXPECT_EQ(Factor(), reached);
  EXPECT_TRUE(KeywordOn());
}

}  // namespace
}  // namespace octile
