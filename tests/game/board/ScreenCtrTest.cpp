// The screen fitting: the camera, the rack area, the canvas match and the top bar for each
// screen shape, the view kept within the layout's shapes, the background over the whole
// window, and a resize that refits from the scene's own layout.
#include "game/board/ScreenCtr.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/base/Screen.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

// The scene's layout for the 16:9 screen (assets/data/scene.json).
constexpr float kHalfHeight = 7.76f;
constexpr engine::Vector3 kCamera{3.5f, 2.2f, -20};
constexpr float kBottomY = -0.6f;

enum class Bar { B16x9, B16x10, B3x4 };

class ScreenCtrTest : public ::testing::Test {
 protected:
  ScreenCtrTest() {
    engine::AppConfig config;  // no video: the fitting needs a screen size, not a renderer
    config.dataDir = data_.path();
    app_ = std::make_unique<engine::App>(config);
    engine::GameObject* camObj = scene_.CreateObject("Main Camera");
    camObj->transform().SetPosition(kCamera);
    cam_ = camObj->AddComponent<engine::Camera>();
    cam_->SetOrthographicSize(kHalfHeight);
    engine::GameObject* holder = scene_.CreateObject("Background");
    holder->transform().SetPosition({kCamera.x, 0, 20});
    bg_ = scene_.CreateObject("BG", holder);  // no sprite: one world unit square
    bg_->transform().SetLocalPosition({0, kCamera.y, 0});
    bottom_ = scene_.CreateObject("Bottom");
    bottom_->transform().SetPosition({0, kBottomY, 0});
    scaler_ = scene_.CreateObject("Canvas")->AddComponent<engine::ui::CanvasScaler>();
    screen_ = scene_.CreateObject("ScreenCtr")->AddComponent<ScreenCtr>();
    screen_->cam = cam_;
    screen_->BG = bg_;
    screen_->bottomTrans = &bottom_->transform();
    screen_->cs = scaler_;
    screen_->orthographicSizeMin = 6;
    screen_->distanceEdge = 1;
    screen_->topBar16x9 = scene_.CreateObject("TopBar16x9");
    screen_->topBar16x10 = scene_.CreateObject("TopBar16x10");
    screen_->topBar3x4 = scene_.CreateObject("TopBar3x4");
    screen_->topBar16x10->SetActive(false);
    screen_->topBar3x4->SetActive(false);
  }

  Bar ShownBar() const {
    EXPECT_EQ(screen_->topBar16x9->activeSelf() + screen_->topBar16x10->activeSelf() + screen_->topBar3x4->activeSelf(),
              1)
        << "one top bar at a time";
    if (screen_->topBar16x10->activeSelf()) return Bar::B16x10;
    return screen_->topBar3x4->activeSelf() ? Bar::B3x4 : Bar::B16x9;
  }

  ::test::TempFolder data_;
  std::unique_ptr<engine::App> app_;
  engine::Scene scene_{"Fit"};
  engine::Camera* cam_ = nullptr;
  engine::GameObject* bg_ = nullptr;
  engine::GameObject* bottom_ = nullptr;
  engine::ui::CanvasScaler* scaler_ = nullptr;
  ScreenCtr* screen_ = nullptr;
};

struct Shape {
  const char* name;
  int width, height;
  float halfHeight, camY, bottomY, match;
  Bar bar;
  engine::Screen::View view;
};

class ScreenShapeTest : public ScreenCtrTest, public ::testing::WithParamInterface<Shape> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenShapeTest,
    ::testing::Values(
        // 16:9 keeps the scene's layout.
        Shape{"16x9", 1080, 1920, kHalfHeight, 2.2f, kBottomY, 0, Bar::B16x9, {0, 0, 1080, 1920}},
        // a = 2.1667, t = 0.7: half-height from the width, (1 + 8) / (2 x 1080 / 2340).
        Shape{"1080x2340", 1080, 2340, 9.75f, 1.99f, -0.999f, 0, Bar::B16x9, {0, 0, 1080, 2340}},
        // 4:3, t = 1.
        Shape{"1536x2048", 1536, 2048, 7.28f, 2.2f, -0.24f, 1, Bar::B3x4, {0, 0, 1536, 2048}},
        // a = 1.6, t = 0.4.
        Shape{"1200x1920", 1200, 1920, 7.568f, 2.2f, -0.456f, 1, Bar::B16x10, {0, 0, 1200, 1920}},
        // Within 0.05 of 16:9 nothing changes.
        Shape{"Near16x9", 1080, 1970, kHalfHeight, 2.2f, kBottomY, 0, Bar::B16x9, {0, 0, 1080, 1970}},
        // Landscape and wider than 4:3: the 4:3 layout, centred.
        Shape{"1280x720", 1280, 720, 7.28f, 2.2f, -0.24f, 1, Bar::B3x4, {370, 0, 540, 720}},
        Shape{"1920x1080", 1920, 1080, 7.28f, 2.2f, -0.24f, 1, Bar::B3x4, {555, 0, 810, 1080}},
        // Taller than 21:9: the 21:9 layout, centred; the minimum half-height does not apply.
        Shape{"360x1000", 360, 1000, 10.5f, 1.9f, -1.17f, 0, Bar::B16x9, {0, 80, 360, 840}}),
    ::test::ByName);

TEST_P(ScreenShapeTest, FitsTheCameraRackAreaCanvasAndTopBar) {
  const Shape& s = GetParam();
  app_->Resize(s.width, s.height);
  screen_->Fix(8, 8);
  EXPECT_EQ(engine::Screen::view(), s.view);
  EXPECT_NEAR(cam_->orthographicSize(), s.halfHeight, 1e-3f);
  EXPECT_NEAR(cam_->transform().position().x, 3.5f, 1e-6f);
  EXPECT_NEAR(cam_->transform().position().y, s.camY, 1e-3f);
  EXPECT_NEAR(bottom_->transform().position().y, s.bottomY, 1e-3f);
  EXPECT_EQ(scaler_->matchWidthOrHeight(), s.match);
  EXPECT_EQ(ShownBar(), s.bar);
  // The background stands on the camera and covers the whole window, margins included.
  EXPECT_NEAR(bg_->transform().position().y, cam_->transform().position().y, 1e-4f);
  const float ppu = static_cast<float>(s.view.height) / (2 * cam_->orthographicSize());
  EXPECT_NEAR(bg_->transform().localScale().x * ppu, static_cast<float>(s.width), 0.5f);
  EXPECT_NEAR(bg_->transform().localScale().y * ppu, static_cast<float>(s.height), 0.5f);
  // The board's middle column is the view's middle.
  EXPECT_NEAR(cam_->WorldToScreenPoint({3.5f, 0, 0}).x, static_cast<float>(s.width) / 2, 0.5f);
}

TEST_F(ScreenCtrTest, ATallFitTakesTheMinimumHalfHeightWhenTheWidthAsksForLess) {
  screen_->distanceEdge = -4;  // a view four cells wide would be lower than the minimum
  app_->Resize(1080, 2340);
  screen_->Fix(8, 8);
  EXPECT_EQ(cam_->orthographicSize(), 6.0f);
}

TEST_F(ScreenCtrTest, AResizeRefitsFromTheScenesOwnLayout) {
  app_->Resize(1536, 2048);
  screen_->Fix(8, 8);
  const struct {
    int width, height;
    float halfHeight, camY, bottomY, match;
    Bar bar;
  } steps[] = {
      {1080, 1920, kHalfHeight, 2.2f, kBottomY, 0, Bar::B16x9},  // back to 16:9: the scene's layout again
      {1080, 2340, 9.75f, 1.99f, -0.999f, 0, Bar::B16x9},
      {900, 600, 7.28f, 2.2f, -0.24f, 1, Bar::B3x4},
      {1200, 1920, 7.568f, 2.2f, -0.456f, 1, Bar::B16x10},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    app_->Resize(s.width, s.height);
    screen_->Update();
    EXPECT_NEAR(cam_->orthographicSize(), s.halfHeight, 1e-3f);
    EXPECT_NEAR(cam_->transform().position().y, s.camY, 1e-3f);
    EXPECT_NEAR(bottom_->transform().position().y, s.bottomY, 1e-3f);
    EXPECT_NEAR(bg_->transform().position().y, s.camY, 1e-3f);
    EXPECT_EQ(scaler_->matchWidthOrHeight(), s.match);
    EXPECT_EQ(ShownBar(), s.bar);
  }
  // Nothing changed since: nothing is refitted.
  cam_->SetOrthographicSize(3);
  screen_->Update();
  EXPECT_EQ(cam_->orthographicSize(), 3.0f);
}

// A landscape layout: content 13 x 9 world units, the HUD a fifth of the view's height.
ScreenCtr::Landscape TestLandscape() {
  ScreenCtr::Landscape l;
  l.viewShapeMin = 0.5f;
  l.viewShapeMax = 1;
  l.canvasHeight = 1600;
  l.hudHeight = 320;
  l.left = -1;
  l.right = 12;
  l.bottom = -1;
  l.top = 8;
  l.bottomPosition = {0, 0, 0};
  return l;
}

struct LandscapeShape {
  const char* name;
  int width, height;
  ScreenCtr::Layout layout;
  engine::Screen::View view;
  float halfHeight, camX, camY;
};

class LandscapeShapeTest : public ScreenCtrTest, public ::testing::WithParamInterface<LandscapeShape> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, LandscapeShapeTest,
    ::testing::Values(
        // The height decides: 9 units are 0.8 of the view, 11.25 high; x on the content's middle,
        // y so that the content's bottom is the view's.
        LandscapeShape{"16x9", 1280, 720, ScreenCtr::Layout::Landscape, {0, 0, 1280, 720}, 5.625f, 5.5f, 4.625f},
        // Wider than the layout's shapes: the widest one, centred.
        LandscapeShape{"1280x400", 1280, 400, ScreenCtr::Layout::Landscape, {240, 0, 800, 400}, 5.625f, 5.5f, 4.625f},
        // Nearly square: the width decides (13 units over an aspect of 1.1111), content centred
        // below the HUD.
        LandscapeShape{"1000x900", 1000, 900, ScreenCtr::Layout::Landscape, {0, 0, 1000, 900}, 5.85f, 5.5f, 4.67f},
        // As tall as wide: portrait, 4:3 centred, as without a landscape layout.
        LandscapeShape{"Square", 900, 900, ScreenCtr::Layout::Portrait, {112, 0, 675, 900}, 7.28f, 3.5f, 2.2f}),
    ::test::ByName);

TEST_P(LandscapeShapeTest, ChoosesTheLayoutAndFitsTheContentBelowTheHud) {
  const LandscapeShape& s = GetParam();
  screen_->landscape = TestLandscape();
  app_->Resize(s.width, s.height);
  screen_->Fix(8, 8);
  EXPECT_EQ(screen_->layout(), s.layout);
  EXPECT_EQ(engine::Screen::view(), s.view);
  EXPECT_NEAR(cam_->orthographicSize(), s.halfHeight, 1e-3f);
  EXPECT_NEAR(cam_->transform().position().x, s.camX, 1e-3f);
  EXPECT_NEAR(cam_->transform().position().y, s.camY, 1e-3f);
  if (s.layout != ScreenCtr::Layout::Landscape) return;
  EXPECT_EQ(scaler_->matchWidthOrHeight(), 1);
  EXPECT_EQ(scaler_->referenceResolution().y, 1600);
  EXPECT_EQ(ShownBar(), Bar::B16x9);
  // The content lies in the view, below the HUD's share of it.
  const float hudBottom = static_cast<float>(s.view.y) + s.view.height * 0.2f;
  EXPECT_GE(cam_->WorldToScreenPoint({-1, 8, 0}).y, hudBottom - 0.5f);
  EXPECT_LE(cam_->WorldToScreenPoint({-1, -1, 0}).y, static_cast<float>(s.view.y + s.view.height) + 0.5f);
  EXPECT_GE(cam_->WorldToScreenPoint({-1, -1, 0}).x, static_cast<float>(s.view.x) - 0.5f);
  EXPECT_LE(cam_->WorldToScreenPoint({12, -1, 0}).x, static_cast<float>(s.view.x + s.view.width) + 0.5f);
  // The background stands on the camera, also in x.
  EXPECT_NEAR(bg_->transform().position().x, s.camX, 1e-4f);
}

TEST_F(ScreenCtrTest, ALandscapeResizeBackToPortraitRestoresTheScenesLayout) {
  screen_->landscape = TestLandscape();
  app_->Resize(1080, 1920);
  screen_->Fix(8, 8);
  app_->Resize(1280, 720);
  screen_->Update();
  ASSERT_EQ(screen_->layout(), ScreenCtr::Layout::Landscape);
  app_->Resize(1080, 1920);
  screen_->Update();
  EXPECT_EQ(screen_->layout(), ScreenCtr::Layout::Portrait);
  EXPECT_EQ(engine::Screen::view(), (engine::Screen::View{0, 0, 1080, 1920}));
  EXPECT_NEAR(cam_->orthographicSize(), kHalfHeight, 1e-6f);
  EXPECT_NEAR(cam_->transform().position().x, kCamera.x, 1e-6f);
  EXPECT_NEAR(cam_->transform().position().y, kCamera.y, 1e-6f);
  EXPECT_NEAR(bottom_->transform().position().y, kBottomY, 1e-6f);
  EXPECT_EQ(scaler_->matchWidthOrHeight(), 0);
  EXPECT_EQ(scaler_->referenceResolution().y, 1920);
}

}  // namespace
}  // namespace octile
