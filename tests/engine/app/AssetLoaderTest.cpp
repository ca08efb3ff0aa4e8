// Decoding a scene's assets on worker threads while frames go on, and the background load that
// builds the scene only once they are in.
#include "engine/app/AssetLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A headless app with sound over an asset folder of a few pictures (one of them not a PNG) and
// a real sound.
class AssetLoading : public ::testing::Test {
 protected:
  void Open(bool waitForAssets) {
    fs::create_directories(assets_.path() / "sprites");
    fs::create_directories(assets_.path() / "sounds");
    for (int i = 0; i < 6; ++i)
      Image(8 + i, 4, Color(0, 0, static_cast<float>(i) / 5, 1)).SavePNG(assets_ / Picture(i));
    assets_.Write("sprites/broken.png", "not a picture");
    fs::copy_file(fs::path(OCTILE_ASSET_DIR) / "sounds/SoundBop.ogg", assets_ / "sounds/bop.ogg");
    AppConfig c;
    c.video = VideoMode::Headless;
    c.width = 32;
    c.height = 32;
    c.dataDir = data_.path();
    c.assetDir = assets_.path();
    c.waitForAssets = waitForAssets;
    app_ = std::make_unique<App>(c);
    ASSERT_TRUE(app_->ok()) << app_->startError();
  }
  static std::string Picture(int i) { return "sprites/p" + std::to_string(i) + ".png"; }
  SceneAssets Assets() const {
    SceneAssets a;
    for (int i = 0; i < 6; ++i) a.pictures.push_back(Picture(i));
    a.pictures.push_back("sprites/broken.png");
    a.sounds = {"sounds/bop.ogg", "sounds/none.ogg"};
    return a;
  }
  Graphics& graphics() { return *app_->graphics(); }
  AudioDevice& audio() { return *app_->audio(); }
  // "Empty" loaded, and "Game" registered with the assets: its builder notes which pictures were
  // in when it ran.
  void RegisterScenes() {
    app_->scenes().Register("Empty", [](Scene&) {});
    app_->scenes().Register(
        "Game",
        [this](Scene&) {
          for (int i = 0; i < 6; ++i) decodedAtBuild_.push_back(graphics().HasTexture(Picture(i)));
        },
        Assets());
    app_->scenes().Load("Empty");
  }

  std::vector<bool> decodedAtBuild_;
  test::TempFolder assets_;
  test::TempFolder data_;
  std::unique_ptr<App> app_;
};

TEST_F(AssetLoading, DecodedAssetsAreWhatTheLoadsGive) {
  Open(false);
  {
    AssetLoader loader(&graphics(), &audio(), Assets());
    loader.Finish();
    EXPECT_TRUE(loader.Poll());
  }
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(graphics().HasTexture(Picture(i)));
    const Texture* t = graphics().LoadTexture(Picture(i));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 8 + i);
    EXPECT_NEAR(t->ToImage().GetPixel(0, 0).b, static_cast<float>(i) / 5, 0.01f);
  }
  // What cannot be decoded is left to the builder's own load, which says so.
  EXPECT_FALSE(graphics().HasTexture("sprites/broken.png"));
  std::vector<std::string> lines;
  Log::SetListener([&lines](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(graphics().LoadTexture("sprites/broken.png"), nullptr);
  Log::SetListener({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Unreadable sprite resource"), std::string::npos) << lines[0];

  ASSERT_TRUE(audio().HasClip("sounds/bop.ogg", AudioClip::Kind::Sound));
  const auto bop = audio().LoadClip("sounds/bop.ogg", AudioClip::Kind::Sound);
  EXPECT_TRUE(bop->loaded());
  EXPECT_GT(bop->length(), 0);
  EXPECT_FALSE(audio().LoadClip("sounds/none.ogg", AudioClip::Kind::Sound)->loaded());
}

TEST_F(AssetLoading, WhatIsLoadedAlreadyIsKeptAndALoaderDroppedEarlyStopsCleanly) {
  Open(false);
  const Texture* before = graphics().LoadTexture(Picture(0));
  {
    AssetLoader loader(&graphics(), &audio(), Assets());
    loader.Finish();
  }
  EXPECT_EQ(graphics().LoadTexture(Picture(0)), before);
  for (int round = 0; round < 20; ++round) AssetLoader dropped(&graphics(), &audio(), Assets());
}

// The frame that asks for the load is not the one that builds: it is drawn first. A reproducible
// run builds the scene in the next frame, however slow the decoding.
// A reproducible run builds the scene in the next frame with everything decoded.
TEST_F(AssetLoading, ReproducibleRunBuildsNextFrame) {
  Open(true);
  RegisterScenes();
  const auto op = app_->scenes().LoadAsync("Game");
  op->allowSceneActivation = false;
  app_->Step(1.0f / 60);
  EXPECT_TRUE(decodedAtBuild_.empty());
  EXPECT_FLOAT_EQ(op->progress(), 0);
  app_->Step(1.0f / 60);
  EXPECT_EQ(decodedAtBuild_, std::vector<bool>(6, true));
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->allowSceneActivation = true;
  app_->Step(1.0f / 60);
  EXPECT_EQ(app_->scenes().active()->name(), "Game");
}

// In real time frames go on while the workers decode; the scene is built once all is in, and
// activated only then even when activation was allowed from the start.
TEST_F(AssetLoading, InRealTimeFramesGoOnUntilTheAssetsAreIn) {
  Open(false);
  RegisterScenes();
  const auto op = app_->scenes().LoadAsync("Game");
  int frames = 0;
  while (app_->scenes().active()->name() == "Empty" && frames < 1000000) {
    app_->Step(1.0f / 60);
    ++frames;
  }
  EXPECT_GE(frames, 2);  // asked, decoded and built, then activated: never all in one frame
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(decodedAtBuild_, std::vector<bool>(6, true));
}

}  // namespace
}  // namespace engine
