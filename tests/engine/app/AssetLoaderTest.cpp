// Decoding a scene's assets while frames go on (on worker threads, or on the main thread a slice
// a Poll), and the background load that builds the scene only once they are in.
#include "engine/app/AssetLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"
#include "support/ThreadModeName.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The threads of this process, from the kernel.
int ThreadCount() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// A headless app with sound over an asset folder of a few pictures (one of them not a PNG) and
// a real sound; the loader runs in the suite's thread mode.
class AssetLoading : public ::testing::TestWithParam<ThreadMode> {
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
    c.threads = GetParam();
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
  // How many of the listed assets are in: each picture that decodes, and every sound (a missing
  // one is held as an unloaded clip).
  int AssetsIn() {
    int in = 0;
    for (const std::string& p : Assets().pictures) in += graphics().HasTexture(p);
    for (const std::string& s : Assets().sounds) in += audio().HasClip(s, AudioClip::Kind::Sound);
    return in;
  }
  static constexpr int kAssetsThatComeIn = 8;  // all but the broken picture
  static constexpr int kFiles = 9;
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

TEST_P(AssetLoading, DecodedAssetsAreWhatTheLoadsGive) {
  Open(false);
  {
    AssetLoader loader(&graphics(), &audio(), Assets(), GetParam());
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

TEST_P(AssetLoading, WhatIsLoadedAlreadyIsKeptAndALoaderDroppedEarlyStopsCleanly) {
  Open(false);
  const Texture* before = graphics().LoadTexture(Picture(0));
  {
    AssetLoader loader(&graphics(), &audio(), Assets(), GetParam());
    loader.Finish();
  }
  EXPECT_EQ(graphics().LoadTexture(Picture(0)), before);
  for (int round = 0; round < 20; ++round) AssetLoader dropped(&graphics(), &audio(), Assets(), GetParam());
  for (int round = 0; round < 20; ++round) {
    AssetLoader polledOnce(&graphics(), &audio(), Assets(), GetParam());
    polledOnce.Poll();
  }
}

// The frame that asks for the load is not the one that builds: it is drawn first. A reproducible
// run builds the scene in the next frame, with everything decoded, however slow the decoding.
TEST_P(AssetLoading, ReproducibleRunBuildsNextFrame) {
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
TEST_P(AssetLoading, InRealTimeFramesGoOnUntilTheAssetsAreIn) {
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

// With no slice a Poll takes one file: the work of a frame is bounded by the largest file, and
// a load spreads over as many frames as it has files, or more while workers decode.
TEST_P(AssetLoading, WithNoSliceAPollTakesOneFile) {
  Open(false);
  AssetLoader loader(&graphics(), &audio(), Assets(), GetParam(), std::chrono::microseconds(0));
  int polls = 0;
  int in = 0;
  for (bool done = false; !done && polls < 1000000; ++polls) {
    done = loader.Poll();
    const int now = AssetsIn();
    EXPECT_LE(now - in, 1) << "poll " << polls;
    in = now;
  }
  EXPECT_EQ(in, kAssetsThatComeIn);
  EXPECT_GE(polls, kFiles);
  if (GetParam() == ThreadMode::MainThread) {
    EXPECT_EQ(polls, kFiles);
  }
}

// What holds in the main-thread mode alone.
class MainThreadLoading : public AssetLoading {};

// Without a slice limit one Poll decodes and hands over everything.
TEST_P(MainThreadLoading, AWholeSliceTakesEverything) {
  Open(false);
  AssetLoader loader(&graphics(), &audio(), Assets(), GetParam(), std::chrono::hours(1));
  EXPECT_TRUE(loader.Poll());
  EXPECT_EQ(AssetsIn(), kAssetsThatComeIn);
}

// The browser has no threads to give: the main-thread mode starts none, loading or saving.
TEST_P(MainThreadLoading, StartsNoThread) {
  const int before = ThreadCount();
  Open(false);
  const int opened = ThreadCount();  // SDL's audio device may have a thread of its own
  ASSERT_GE(opened, before);
  RegisterScenes();
  app_->prefs().SetInt("k", 1);
  app_->scenes().LoadAsync("Game");
  for (int frame = 0; frame < 20; ++frame) {
    app_->Step(1.0f / 60);
    EXPECT_EQ(ThreadCount(), opened) << "frame " << frame;
  }
  EXPECT_EQ(app_->scenes().active()->name(), "Game");
  EXPECT_EQ(data_.Read("prefs.json"), R"({"k":1})");  // written in the frame it was set
}

// The scene's activation waits for a load that is not done, even when allowed from the start:
// one file a frame here, so the scene is built only after the last one is in.
TEST_P(AssetLoading, TheScenesActivationWaitsForALoadThatIsNotDone) {
  Open(false);
  const ThreadMode mode = GetParam();
  app_->scenes().SetLoaderFactory(
      [this, mode](const SceneAssets& assets) {
        return std::make_unique<AssetLoader>(&graphics(), &audio(), assets, mode, std::chrono::microseconds(0));
      },
      false);
  RegisterScenes();
  const auto op = app_->scenes().LoadAsync("Game");
  ASSERT_TRUE(op->allowSceneActivation);
  int frames = 0;
  while (app_->scenes().active()->name() == "Empty" && frames < 1000000) {
    app_->Step(1.0f / 60);
    ++frames;
    if (!op->isDone()) {
      EXPECT_LE(AssetsIn(), std::min(frames - 1, kAssetsThatComeIn)) << "frame " << frames;
    }
  }
  // Asked in frame 1, a file in each of frames 2-10, built in 10, active at the end of 11.
  EXPECT_GE(frames, kFiles + 2);
  if (mode == ThreadMode::MainThread) {
    EXPECT_EQ(frames, kFiles + 2);
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(decodedAtBuild_, std::vector<bool>(6, true));
}

INSTANTIATE_TEST_SUITE_P(Modes, AssetLoading, test::kBothThreadModes, test::ThreadModeName);
INSTANTIATE_TEST_SUITE_P(Mode, MainThreadLoading, testing::Values(ThreadMode::MainThread), test::ThreadModeName);

}  // namespace
}  // namespace engine
