// A headless app drawing into a small frame, with its own asset folder (sheets written by the
// test, the fonts copied in), for the render tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderGlobals.h"
#include "support/TempFolder.h"

namespace test {

class RenderTestApp {
 public:
  explicit RenderTestApp(int width = 64, int height = 64) {
    std::filesystem::create_directories(assets.path() / "sprites");
    std::filesystem::create_directories(assets.path() / "fonts");
    CopyFont("DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    CopyFont("DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    engine::ShaderGlobals::Reset();
    engine::AppConfig c;
    c.video = engine::VideoMode::Headless;
    c.width = width;
    c.height = height;
    c.dataDir = data.path();
    c.assetDir = assets.path();
    c.audio = false;
    app = std::make_unique<engine::App>(c);
  }
  ~RenderTestApp() { engine::ShaderGlobals::Reset(); }

  engine::Graphics& graphics() { return *app->graphics(); }
  // Writes sprites/<name>.png (and .json when `json` is not empty).
  void WriteSheet(const std::string& name, const engine::Image& image, const std::string& json = "") const {
    image.SavePNG(assets.path() / "sprites" / (name + ".png"));
    if (!json.empty()) assets.Write("sprites/" + name + ".json", json);
  }
  // Builds and starts a scene named "Test" with `build`.
  engine::Scene& Load(const engine::SceneManager::Builder& build) {
    app->scenes().Register("Test", build);
    return app->scenes().Load("Test");
  }

  TempFolder assets;
  TempFolder data;
  std::unique_ptr<engine::App> app;

 private:
  void CopyFont(const std::string& name, const std::filesystem::path& systemCopy) const {
    const std::filesystem::path repo = std::filesystem::path(OCTILE_ASSET_DIR) / "fonts" / name;
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::exists(repo) ? repo : systemCopy, assets.path() / "fonts" / name, ec);
  }
};

}  // namespace test
