// The frame: drawing order (passes, sorting order, hierarchy order on ties), and one whole
// headless frame of a camera and two overlapping sprites saved as PNG and read back.
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Color;
using engine::DrawPass;

// Writes its name into a shared list when drawn (not when its frame is only recorded).
class Recorder : public engine::ComponentT<Recorder>, public engine::Drawable {
 public:
  Recorder(std::vector<std::string>* log, std::string name, int order, DrawPass pass = DrawPass::World)
      : log_(log), name_(std::move(name)), order_(order), pass_(pass) {}
  DrawPass drawPass() const override { return pass_; }
  int sortingOrder() const override { return order_; }
  void Draw(engine::Graphics& g) override {
    if (!g.recording()) log_->push_back(name_);
  }
  Drawable* AsDrawable() override { return this; }

 private:
  std::vector<std::string>* log_;
  std::string name_;
  int order_;
  DrawPass pass_;
};

TEST(RenderSystem, DrawsPassesThenSortingOrderThenHierarchyOrder) {
  test::RenderTestApp t;
  std::vector<std::string> log;
  t.Load([&](engine::Scene& s) {
    auto add = [&](const char* name, int order, engine::GameObject* parent = nullptr, DrawPass pass = DrawPass::World) {
      engine::GameObject* o = s.CreateObject(name, parent);
      o->AddComponent<Recorder>(&log, name, order, pass);
      return o;
    };
    add("overlay", -5, nullptr, DrawPass::Overlay);
    engine::GameObject* a = add("a", 1);
    add("a.child", 0, a);
    add("after", -9, nullptr, DrawPass::AfterCamera);
    add("b", 0);
    engine::GameObject* hidden = add("hidden", 0);
    hidden->SetActive(false);
    add("c", -1);
    add("d", 1);
    add("overlay2", -6, nullptr, DrawPass::Overlay);
  });
  t.app->Step(1.0f / 60);
  const std::vector<std::string> expected = {"c", "a.child", "b", "a", "d", "after", "overlay2", "overlay"};
  EXPECT_EQ(log, expected);
  log.clear();
  t.app->Step(1.0f / 60);
  EXPECT_EQ(log, expected);  // the same every frame
}

TEST(RenderSystem, HeadlessFrameOfTwoOverlappingSprites) {
  test::RenderTestApp t(80, 40);
  t.WriteSheet("White", engine::Image(10, 10, Color::White()));
  t.Load([&](engine::Scene& s) {
    engine::GameObject* camObj = s.CreateObject("Main Camera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(2);  // 4 x 8 world units on 40 x 80 px: 10 px a unit
    cam->SetBackgroundColor(Color(0, 0, 1));
    const engine::Sprite& white = t.graphics().LoadSprite("sprites/White");  // 1 x 1 unit
    auto sprite = [&](const char* name, engine::Vector3 at, Color c, int order) {
      engine::GameObject* o = s.CreateObject(name);
      o->transform().SetLocalPosition(at);
      o->transform().SetLocalScale({2, 2, 1});
      auto* r = o->AddComponent<engine::SpriteRenderer>(&white);
      r->SetColor(c);
      r->SetSortingOrder(order);
    };
    sprite("red", {0, 0, 0}, Color(1, 0, 0), 1);    // x -1..1, above
    sprite("green", {1, 0, 0}, Color(0, 1, 0), 0);  // x 0..2, drawn first
  });
  const std::string shot = (t.data.path() / "frame.png").string();
  t.app->RequestScreenshot(shot);
  t.app->Step(1.0f / 60);
  const auto img = engine::Image::LoadPNG(shot);
  ASSERT_TRUE(img.has_value());
  ASSERT_EQ(img->width(), 80);
  ASSERT_EQ(img->height(), 40);
  // World x maps to 40 + 10x px, y to 20 - 10y px.
  const struct {
    int x, y;
    Color c;
  } pixels[] = {
      {35, 20, Color(1, 0, 0)},  // only red
      {45, 20, Color(1, 0, 0)},  // the overlap: red is above
      {55, 15, Color(0, 1, 0)},  // only green
      {5, 5, Color(0, 0, 1)},    // background
      {45, 35, Color(0, 0, 1)},  // below both
  };
  for (const auto& p : pixels) EXPECT_EQ(img->GetPixel(p.x, p.y), p.c) << p.x << "," << p.y;
}

}  // namespace
