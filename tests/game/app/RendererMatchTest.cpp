// A frame of the game drawn by each GPU driver players get (opengl on the desktop, opengles2 on
// phones and in browsers) matches the software renderer's frame within a small tolerance. Needs
// a display: skipped without one (ctest's dummy video); run it under xvfb-run, where Mesa's
// llvmpipe draws both (Mesa's own leaks at exit: ASAN_OPTIONS=detect_leaks=0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "game/app/GameScenes.h"
#include "game/app/StateSnapshot.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

constexpr int kWidth = 360, kHeight = 640;
// The opening wave over, the rack dealt and grown in: a frame that holds still.
constexpr int kFrames = 120;

struct Frame {
  std::optional<engine::Image> image;
  std::string renderer;
  std::string skipped;  // why there is no frame
};

// The game's frame after kFrames on the driver ("" for the headless software renderer).
Frame DrawGame(const std::string& driver) {
  ::test::TempFolder data;
  engine::AppConfig c;
  c.video = driver.empty() ? engine::VideoMode::Headless : engine::VideoMode::Window;
  c.renderDriver = driver;
  c.vsync = false;
  c.width = kWidth;
  c.height = kHeight;
  c.assetDir = OCTILE_ASSET_DIR;
  c.dataDir = data.path();
  c.seed = 5;
  c.fixedDt = 1.0f / 60;
  c.waitForAssets = true;
  c.audio = false;
  data.Write("prefs.json", R"({"timeplay": 1})");
  Frame frame;
  engine::App app(c);
  if (!app.ok()) {
    frame.skipped = app.startError();
    return frame;
  }
  EXPECT_FALSE(RegisterScenes(app.scenes(), c.assetDir).has_value());
  app.SetStateProvider(FillStateSnapshot);
  app.scenes().Load("MainScene");
  for (int i = 0; i < kFrames; ++i) app.Step(*c.fixedDt);
  frame.renderer = app.StateSnapshot().at("renderer").at("name").get<std::string>();
  const auto shot = data.path() / "frame.png";
  if (app.SaveScreenshot(shot.string())) frame.image = engine::Image::LoadPNG(shot);
  return frame;
}

class RendererMatch : public ::testing::TestWithParam<std::string> {};

TEST_P(RendererMatch, FrameMatchesTheSoftwareFrame) {
  // A headless app sets the dummy video driver for the whole process: the window goes first.
  const char* video = std::getenv("SDL_VIDEODRIVER");
  const std::string videoBefore = video ? video : "";
  const Frame gpu = DrawGame(GetParam());
  if (!gpu.skipped.empty()) GTEST_SKIP() << GetParam() << ": " << gpu.skipped;
  const Frame software = DrawGame("");
  if (video) setenv("SDL_VIDEODRIVER", videoBefore.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(gpu.renderer, GetParam());
  EXPECT_EQ(software.renderer, "software");
  ASSERT_TRUE(gpu.image && software.image);
  ASSERT_EQ(gpu.image->width(), software.image->width());
  ASSERT_EQ(gpu.image->height(), software.image->height());
  // Filtering and blending round apart by a few levels, and edges of scaled copies by more on
  // a few pixels: a small mean, and few pixels far apart.
  long total = 0, far = 0;
  const int pixels = kWidth * kHeight;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const engine::Color a = gpu.image->GetPixel(x, y), b = software.image->GetPixel(x, y);
      const int d = std::max({std::abs(engine::ColorByte(a.r) - engine::ColorByte(b.r)),
                              std::abs(engine::ColorByte(a.g) - engine::ColorByte(b.g)),
                              std::abs(engine::ColorByte(a.b) - engine::ColorByte(b.b))});
      total += d;
      far += d > 32;
    }
  RecordProperty("meanDifference", std::to_string(static_cast<double>(total) / pixels));
  RecordProperty("farPixels", std::to_string(far));
  EXPECT_LT(static_cast<double>(total) / pixels, 2.0);
  EXPECT_LT(static_cast<double>(far) / pixels, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Drivers, RendererMatch, ::testing::Values("opengl", "opengles2"));

}  // namespace
}  // namespace octile
