/*
 * Checks how many pixels one canvas unit takes for a given screen, and the canvas size that
 * follows from it. The factor is first tested as plain arithmetic against a 1080 x 1920 reference,
 * in the matching and the expanding mode. A canvas in a running scene then shows that its size is
 * the screen divided by that factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace engine::ui {
namespace {

struct ScaleCase {
  const char* name;
  Vector2 screen;
  float match;
  float scale;
  friend std::ostream& operator<<(std::ostream& os, const ScaleCase& c) { return os << c.name; }
};

// Needs no scene, since the factor depends on its arguments alone.
class CanvasScalerScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerScale, BlendsWidthAndHeightInLogSpace) {
  const ScaleCase& c = GetParam();
  EXPECT_NEAR(CanvasScaler::ScaleFactor(c.screen, {1080, 1920}, c.match), c.scale, 1e-5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScalerScale,
    ::testing::Values(
        ScaleCase{"reference, width", {1080, 1920}, 0, 1}, ScaleCase{"reference, height", {1080, 1920}, 1, 1},
        ScaleCase{"half, width", {540, 960}, 0, 0.5f}, ScaleCase{"half, height", {540, 960}, 1, 0.5f},
        ScaleCase{"3 by 4, width", {1536, 2048}, 0, 1536.0f / 1080},
        ScaleCase{"3 by 4, height", {1536, 2048}, 1, 2048.0f / 1920},
        ScaleCase{
            "3 by 4, half way is the geometric mean", {1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
        ScaleCase{"tall phone, width", {1080, 2340}, 0, 1}, ScaleCase{"landscape, height", {1920, 1080}, 1, 0.5625f},
        ScaleCase{"no screen", {0, 0}, 0, 1}),
    test::ByName);

TEST(CanvasScalerExpand, TheWholeReferenceFitsOnEveryShape) {
  const struct {
    Vector2 screen;
    float scale;
  } cases[] = {
      {{540, 960}, 0.5f}, {{1080, 2340}, 1}, {{1536, 2048}, 2048.0f / 1920}, {{1280, 720}, 0.375f}, {{0, 0}, 1}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(CanvasScaler::ExpandFactor(c.screen, {1080, 1920}), c.scale) << c.screen.x << "x" << c.screen.y;
    CanvasScaler scaler;
    scaler.SetMode(CanvasScaler::Mode::Expand);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(c.screen), c.scale);
  }
}

class CanvasSize : public test::UiFixture {};

TEST_F(CanvasSize, IsTheScreenInCanvasUnits) {
  Canvas* canvas = nullptr;
  Start(1536, 2048, [&](Scene& s) { canvas = MakeCanvas(s, 0); });
  EXPECT_NEAR(canvas->size().x, 1080, 1e-2f);
  EXPECT_NEAR(canvas->size().y, 2048 * 1080.0f / 1536, 1e-2f);
  // No frame is stepped, so the size must follow the new match at once: 1536 / (2048 / 1920) =
  // 1440.
  canvas->gameObject().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
  EXPECT_NEAR(canvas->size().x, 1440, 1e-2f);
  EXPECT_NEAR(canvas->size().y, 1920, 1e-2f);
  // Without its scaler a canvas is one unit a pixel.
  canvas->gameObject().GetComponent<CanvasScaler>()->SetEnabled(false);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

}  // namespace
}  // namespace engine::ui
