// The camera: screen <-> world conversions (y down on screen), the fitted 16:9 board view,
// and which camera is the main one.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/base/Screen.h"
#include "engine/core/Scene.h"
#include "support/TempFolder.h"

namespace {

using engine::Camera;
using engine::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AppConfig c;  // no video: the scene's hooks need an app, the camera no renderer
    c.dataDir = data.path();
    app = std::make_unique<engine::App>(c);
    engine::Screen::Set(540, 960);
  }
  void TearDown() override {
    engine::Screen::Set(540, 960);
    Camera::SetMain(nullptr);
  }
  Camera* AddCamera(const char* name, Vector3 position, float halfHeight) {
    engine::GameObject* o = scene.CreateObject(name);
    o->transform().SetLocalPosition(position);
    Camera* c = o->AddComponent<Camera>();
    c->SetOrthographicSize(halfHeight);
    return c;
  }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
  }
  test::TempFolder data;
  std::unique_ptr<engine::App> app;
  engine::Scene scene{"Cameras"};
};

TEST_F(CameraTest, BoardViewOnA16By9Screen) {
  Camera* cam = AddCamera("cam", {3.5f, 2.2f, -20}, 7.76f);
  // Half-width 7.76 * 540 / 960 = 4.365.
  const struct {
    Vector3 screen, world;
  } cases[] = {
      {{270, 480, 20}, {3.5f, 2.2f, 0}},      // centre
      {{0, 0, 20}, {-0.865f, 9.96f, 0}},      // top-left corner
      {{540, 960, 20}, {7.865f, -5.56f, 0}},  // bottom-right corner
      {{53.505f, 616.082f, 20}, {0, 0, 0}},   // board cell (0, 0)
  };
  for (const auto& c : cases) {
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
  }
  EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6f);
  EXPECT_NEAR(cam->pixelsPerUnit(), 960 / 15.52f, 1e-3f);
}

TEST_F(CameraTest, RoundTripOnOtherScreensAndAspects) {
  Camera* cam = AddCamera("cam", {-1.5f, 4, -10}, 3);
  const struct {
    int w, h;
    float aspect;  // 0: the screen's
  } screens[] = {{540, 960, 0}, {1080, 2340, 0}, {1200, 800, 0}, {540, 960, 1.0f}};
  for (const auto& s : screens) {
    engine::Screen::Set(s.w, s.h);
    if (s.aspect > 0) cam->SetAspect(s.aspect);
    else cam->ResetAspect();
    for (Vector3 p : {Vector3{0, 0, 5}, Vector3{17, 400, 5}, Vector3{static_cast<float>(s.w), 3, 1}}) {
      ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p);
    }
    // The screen's right edge is half a view width right of the camera.
    const float halfWidth = 3 * (s.aspect > 0 ? s.aspect : static_cast<float>(s.w) / static_cast<float>(s.h));
    EXPECT_NEAR(cam->ScreenToWorldPoint({static_cast<float>(s.w), 0, 0}).x, -1.5f + halfWidth, 1e-4f);
  }
}

TEST_F(CameraTest, ShowsTheViewCentredInAScreenOfAnotherShape) {
  Camera* cam = AddCamera("cam", {3.5f, 2.2f, -20}, 7.28f);
  const struct {
    int w, h;
    float minShape, maxShape;
    float viewX, viewY, viewW, viewH;
  } screens[] = {
      {1280, 720, 4.0f / 3, 7.0f / 3, 370, 0, 540, 720},   // landscape: a 4:3 view between margins
      {360, 1000, 4.0f / 3, 7.0f / 3, 0, 80, 360, 840},    // taller than 21:9
      {1536, 2048, 4.0f / 3, 7.0f / 3, 0, 0, 1536, 2048},  // within the shapes: the whole screen
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    engine::Screen::Set(s.w, s.h);
    engine::Screen::KeepViewShape(s.minShape, s.maxShape);
    EXPECT_EQ(cam->pixelWidth(), s.viewW);
    EXPECT_EQ(cam->pixelHeight(), s.viewH);
    EXPECT_NEAR(cam->aspect(), s.viewW / s.viewH, 1e-6f);
    EXPECT_NEAR(cam->pixelsPerUnit(), s.viewH / (2 * 7.28f), 1e-4f);
    // The camera's position is the view's centre; the view's corners are the camera's view.
    ExpectNear(cam->WorldToScreenPoint({3.5f, 2.2f, 0}), {s.viewX + s.viewW / 2, s.viewY + s.viewH / 2, 20});
    ExpectNear(cam->ScreenToWorldPoint({s.viewX, s.viewY, 20}), {3.5f - 7.28f * s.viewW / s.viewH, 2.2f + 7.28f, 0});
    // Points in the margins lie beyond the view, and still round-trip.
    for (Vector3 p : {Vector3{0, 0, 5}, Vector3{static_cast<float>(s.w), static_cast<float>(s.h), 5}})
      ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p);
  }
  engine::Screen::KeepViewShape(0, 0);
}

TEST_F(CameraTest, MainIsTheSetOneOrTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = AddCamera("first", {}, 5);
  Camera* second = AddCamera("second", {}, 5);
  scene.Begin();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  Camera::SetMain(first);  // disabled: not the main one
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  Camera::SetMain(second);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), first);
}

}  // namespace
