// An app with one scene for the UI and pointer tests, and small builders for canvases and
// elements. Logic tests run without SDL; drawing tests ask for the headless renderer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

namespace test {

class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  // Builds the app at this screen size and loads a scene made by `build`.
  void Start(int width, int height, const std::function<void(engine::Scene&)>& build,
             engine::VideoMode video = engine::VideoMode::None) {
    engine::AppConfig c;
    c.video = video;
    c.width = width;
    c.height = height;
    c.dataDir = data.path();
    c.assetDir = OCTILE_ASSET_DIR;
    c.audio = false;
    app = std::make_unique<engine::App>(c);
    // Input fed before a frame would be cleared as the frame opens: it goes in at its start.
    app->SetFrameStartHook([this] {
      for (auto& feed : input) feed();
      input.clear();
    });
    app->scenes().Register("UiTest", build);
    scene = &app->scenes().Load("UiTest");
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->Step(kFrame);
  }
  // The frame last drawn (headless apps).
  engine::Image Frame() const {
    const std::string path = (data.path() / "frame.png").string();
    EXPECT_TRUE(app->SaveScreenshot(path));
    return engine::Image::LoadPNG(path).value_or(engine::Image(1, 1));
  }
  // Pointer input for the next frame, in order.
  void Feed(std::function<void()> feed) { input.push_back(std::move(feed)); }

  // A canvas designed at 1080 x 1920.
  static engine::ui::Canvas* MakeCanvas(engine::Scene& s, float match = 0, int sortingOrder = 0,
                                        const std::string& name = "Canvas") {
    engine::GameObject* obj = s.CreateObject(name);
    obj->AddComponent<engine::ui::CanvasScaler>()->SetMatchWidthOrHeight(match);
    auto* canvas = obj->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }
  static engine::ui::RectTransform* MakeElement(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                                engine::Vector2 anchoredPosition, engine::Vector2 size,
                                                engine::Vector2 anchor = {0.5f, 0.5f},
                                                engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto* rt = s.CreateObject(name, parent)->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(anchoredPosition);
    rt->SetSizeDelta(size);
    return rt;
  }
  // An element with an image that catches the pointer.
  static engine::ui::Image* MakeImage(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                      engine::Vector2 anchoredPosition, engine::Vector2 size) {
    return MakeElement(s, parent, name, anchoredPosition, size)->gameObject().AddComponent<engine::ui::Image>();
  }

  TempFolder data;
  std::vector<std::function<void()>> input;
  std::unique_ptr<engine::App> app;
  engine::Scene* scene = nullptr;
};

}  // namespace test
