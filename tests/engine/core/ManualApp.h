// An App on the manual clock with no video and a throwaway data folder (engine logic tests).
#pragma once

#include <string>
#include <utility>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "support/TempFolder.h"

namespace test {

class ManualApp {
 public:
  ManualApp() : app_(Config(folder_)) {}

  engine::App& app() { return app_; }
  // `frames` whole frames of `dt` seconds each.
  void Step(int frames = 1, float dt = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) app_.Step(dt);
  }
  // Registers `builder` under `name` and loads it.
  engine::Scene& Load(const std::string& name, engine::SceneManager::Builder builder) {
    app_.scenes().Register(name, std::move(builder));
    return app_.scenes().Load(name);
  }

 private:
  static engine::AppConfig Config(const TempFolder& folder) {
    engine::AppConfig c;
    c.dataDir = folder.path();
    return c;
  }

  TempFolder folder_;
  engine::App app_;
};

}  // namespace test
