// Sprite renderers: world bounds under turns and scales, turned and mirrored drawing, sliced
// panels and the line primitives.
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineBatch.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"

namespace {

using engine::Color;
using engine::Image;

// 16 x 16 px in 8 px quadrants: red, green on top; blue, white below.
Image Quadrants() {
  const Color colors[2][2] = {{Color(1, 0, 0), Color(0, 1, 0)}, {Color(0, 0, 1), Color(1, 1, 1)}};
  Image img(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) img.SetPixel(x, y, colors[y / 8][x / 8]);
  return img;
}

class SpriteRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.WriteSheet("Quad", Quadrants(), R"({"pixelsPerUnit": 4})");
    t.Load([&](engine::Scene& s) {
      auto* cam = s.CreateObject("cam")->AddComponent<engine::Camera>();
      cam->SetOrthographicSize(4);  // 8 units on 64 px: 8 px a unit
      cam->SetBackgroundColor(Color::Black());
      obj = s.CreateObject("sprite");
      renderer = obj->AddComponent<engine::SpriteRenderer>(&t.graphics().LoadSprite("sprites/Quad"));
      lines = s.CreateObject("lines")->AddComponent<engine::LineRenderer>();
    });
  }
  Image Frame() {
    t.app->Step(1.0f / 60);
    return t.graphics().Capture();
  }
  test::RenderTestApp t;
  engine::GameObject* obj = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  engine::LineRenderer* lines = nullptr;
};

TEST_F(SpriteRendererTest, BoundsFollowTheWorldMatrix) {
  obj->transform().SetLocalPosition({1, 2, 0});
  obj->transform().SetLocalScale({1, 0.5f, 1});  // the sprite is 4 x 4 units
  engine::Bounds b = renderer->bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-5f);
  EXPECT_NEAR(b.center.y, 2, 1e-5f);
  EXPECT_NEAR(b.extents.x, 2, 1e-5f);
  EXPECT_NEAR(b.extents.y, 1, 1e-5f);
  obj->transform().SetLocalEulerAngles({0, 0, 90});
  b = renderer->bounds();
  EXPECT_NEAR(b.extents.x, 1, 1e-5f);
  EXPECT_NEAR(b.extents.y, 2, 1e-5f);
  EXPECT_TRUE(b.Contains({1.5f, 3.5f, 0}));
  EXPECT_FALSE(b.Contains({2.5f, 2, 0}));
}

TEST_F(SpriteRendererTest, TurnsAndMirrorsMoveTheQuadrants) {
  // 4 units = 32 px, centred on the 64 px frame.
  // Which colour lands in the top-left quadrant (at px 24, 24) and the top-right (40, 24).
  const struct {
    engine::Vector3 euler;
    bool flipX;
    Color topLeft, topRight;
  } cases[] = {
      {{0, 0, 0}, false, Color(1, 0, 0), Color(0, 1, 0)},
      {{0, 0, 90}, false, Color(0, 1, 0), Color(1, 1, 1)},  // a quarter turn anticlockwise
      {{0, 0, -90}, false, Color(0, 0, 1), Color(1, 0, 0)},
      {{0, 0, 180}, false, Color(1, 1, 1), Color(0, 0, 1)},
      {{0, 180, 0}, false, Color(0, 1, 0), Color(1, 0, 0)},  // turned about y: mirrored
      {{0, 0, 0}, true, Color(0, 1, 0), Color(1, 0, 0)},
      {{180, 0, 0}, false, Color(0, 0, 1), Color(1, 1, 1)},  // turned about x: upside down
  };
  for (const auto& c : cases) {
    obj->transform().SetLocalEulerAngles(c.euler);
    renderer->SetFlipX(c.flipX);
    const Image f = Frame();
    SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z << " " << c.flipX);
    EXPECT_EQ(f.GetPixel(24, 24), c.topLeft);
    EXPECT_EQ(f.GetPixel(40, 24), c.topRight);
  }
}

TEST_F(SpriteRendererTest, LineRendererDrawsItsWidth) {
  renderer->SetEnabled(false);
  const engine::Vector3 points[] = {{-3, 0, 0}, {3, 0, 0}};
  lines->SetPositions(points);
  lines->SetWidth(1);  // 8 px
  lines->SetColor(Color(0, 1, 0));
  const Image f = Frame();
  EXPECT_EQ(f.GetPixel(32, 32), Color(0, 1, 0));
  EXPECT_EQ(f.GetPixel(32, 29), Color(0, 1, 0));
  EXPECT_EQ(f.GetPixel(32, 24), Color::Black());
  EXPECT_EQ(f.GetPixel(4, 32), Color::Black());
}

}  // namespace
