// The two sprite fitters: FitCamera along the chosen axes when created, BgScale keeping the
// picture's proportions before its first frame; both cover the margins beside a kept view.
#include "game/board/FitCamera.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/base/Screen.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BgScale.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

class SpriteFitTest : public ::testing::Test {
 protected:
  SpriteFitTest() {
    engine::AppConfig config;
    config.dataDir = data_.path();
    app_ = std::make_unique<engine::App>(config);
    app_->Resize(540, 960);
    engine::GameObject* cam = scene_.CreateObject("Main Camera");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(8);  // 16 x 9 world units on 540 x 960
    scene_.Begin();
  }
  ~SpriteFitTest() override { engine::Camera::SetMain(nullptr); }

  // A sprite of w x h world units (100 px a unit) on an object scaled (2, 3, 4).
  engine::GameObject* Sprite(float w, float h) {
    sprites_.push_back(std::make_unique<engine::Sprite>(
        nullptr, engine::IntRect{0, 0, static_cast<int>(w * 100), static_cast<int>(h * 100)},
        engine::Vector2{0.5f, 0.5f}, 100.0f, "picture"));
    engine::GameObject* obj = scene_.CreateObject("Picture");
    obj->SetActive(false);
    obj->AddComponent<engine::SpriteRenderer>(sprites_.back().get());
    obj->transform().SetLocalScale({2, 3, 4});
    return obj;
  }

  ::test::TempFolder data_;
  std::unique_ptr<engine::App> app_;
  engine::Scene scene_{"Fit"};
  std::vector<std::unique_ptr<engine::Sprite>> sprites_;
};

TEST_F(SpriteFitTest, FitCameraScalesTheChosenAxesToTheViewWhenCreated) {
  const struct {
    bool x, y;
    engine::Vector3 scale;
  } cases[] = {
      {true, true, {9.0f / 3, 16.0f / 2, 1}},
      {true, false, {9.0f / 3, 3, 1}},
      {false, true, {2, 16.0f / 2, 1}},
      {false, false, {2, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + std::to_string(c.y));
    engine::GameObject* obj = Sprite(3, 2);
    auto* fit = obj->AddComponent<FitCamera>();
    fit->setFitX = c.x;
    fit->setFitY = c.y;
    obj->SetActive(true);  // created: Awake
    const engine::Vector3 s = obj->transform().localScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-4f);
    EXPECT_NEAR(s.y, c.scale.y, 1e-4f);
    EXPECT_EQ(s.z, 1.0f);
  }
}

// BgScale covers the view, keeping the picture's proportions, before its first frame.
TEST_F(SpriteFitTest, BgScaleCoversTheView) {
  const struct {
    float w, h;
    engine::Vector2 scale;
  } cases[] = {
      {1, 2, {9, 8}},   // one unit wide: 9 x 16 units, exactly the view
      {2, 2, {9, 16}},  // two units wide: 18 x 32 units, the view twice over
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    engine::GameObject* obj = Sprite(c.w, c.h);
    obj->AddComponent<BgScale>();
    obj->SetActive(true);
    EXPECT_EQ(obj->transform().localScale().x, 2.0f) << "nothing before the first frame";
    scene_.StartAndUpdate();  // the first frame
    EXPECT_NEAR(obj->transform().localScale().x, c.scale.x, 1e-4f);
    EXPECT_NEAR(obj->transform().localScale().y, c.scale.y, 1e-4f);
  }
}

TEST_F(SpriteFitTest, BgScaleTakesABackgroundWithoutASpriteForOneUnitSquare) {
  engine::GameObject* mesh = scene_.CreateObject("Gradient");  // a mesh background: no sprite
  mesh->SetActive(false);
  mesh->AddComponent<BgScale>();
  mesh->SetActive(true);
  scene_.StartAndUpdate();
  EXPECT_NEAR(mesh->transform().localScale().x, 9, 1e-4f);
  EXPECT_NEAR(mesh->transform().localScale().y, 16, 1e-4f);
}

TEST_F(SpriteFitTest, BothCoverTheMarginsBesideAKeptView) {
  app_->Resize(1280, 720);
  engine::Screen::KeepViewShape(4.0f / 3, 7.0f / 3);  // a 540 x 720 view: 12 x 16 units, the window 28.44 x 16
  engine::GameObject* fitted = Sprite(1, 1);
  fitted->AddComponent<FitCamera>();
  fitted->SetActive(true);
  engine::GameObject* backdrop = Sprite(1, 1);
  backdrop->AddComponent<BgScale>();
  backdrop->SetActive(true);
  scene_.StartAndUpdate();
  for (const engine::GameObject* obj : {fitted, backdrop}) {
    EXPECT_NEAR(obj->transform().localScale().x, 16.0f * 1280 / 720, 1e-3f);
    EXPECT_NEAR(obj->transform().localScale().y, 16.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace octile
