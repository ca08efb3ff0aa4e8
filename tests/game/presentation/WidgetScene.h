// A logic-only app with one UI object ("Widget": a rectangle and an image) that a test puts
// widgets on, stepped at 1/16 s so that every timing lands on whole frames.
#pragma once

#include <functional>
#include <memory>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

namespace octile::test {

inline constexpr float kDt = 1.0f / 16;

class WidgetScene {
 public:
  // `build` adds the widgets; the scene starts (Awake, OnEnable) before the first frame.
  explicit WidgetScene(const std::function<void(engine::GameObject&)>& build) {
    engine::AppConfig config;
    config.dataDir = dataDir.path();
    config.seed = 5;
    app = std::make_unique<engine::App>(config);
    app->scenes().Register("Widgets", [this, build](engine::Scene& s) {
      widget = s.CreateObject("Widget");
      rect = widget->AddComponent<engine::ui::RectTransform>();
      image = widget->AddComponent<engine::ui::Image>();
      build(*widget);
    });
    app->scenes().Load("Widgets");
  }
  ~WidgetScene() { engine::Time::SetTimeScale(1); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->Step(kDt);
  }
  engine::Vector3 scale() const { return widget->transform().localScale(); }
  float alpha() const { return image->color().a; }

  ::test::TempFolder dataDir;
  std::unique_ptr<engine::App> app;
  engine::GameObject* widget = nullptr;
  engine::ui::RectTransform* rect = nullptr;
  engine::ui::Image* image = nullptr;
};

}  // namespace octile::test
