// The shipped game scene, headless, with the ad and games providers a test picks, the debug log
// recorded and frames stepped on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "support/TempFolder.h"

namespace engine {
class LocalInterstitialAds;
class LocalVideoAds;
}  // namespace engine

namespace octile {

class ServicesFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  ServicesFixture();
  ~ServicesFixture() override;

  // The App, before the scene; `prefs` is written as the stored preferences first.
  void Open(engine::AdProvider ads = engine::AdProvider::Test,
            engine::GamesProvider games = engine::GamesProvider::Local, const std::string& prefs = "");
  // Loads the game scene and runs its first frame.
  void StartScene();
  void Step(int frames = 1);
  // Frames that make `seconds` of game time (to the nearest frame).
  static int Frames(float seconds);

  engine::LocalInterstitialAds& interstitialAds();
  engine::LocalVideoAds& videoAds();
  nlohmann::json Snapshot() const;
  // A press at screen pixel `at` in the next frame and its release in the one after.
  void TapAt(float x, float y);
  // The back key goes down in the next frame and up in the one after.
  void Back();
  // Log lines equal to `line`.
  int Logged(const std::string& line) const;

  ::test::TempFolder dataDir;
  std::filesystem::path dataPath = dataDir.path();  // the App's data folder
  std::unique_ptr<engine::App> app;
  std::vector<std::string> log;

 private:
  std::vector<std::function<void()>> input_;
};

}  // namespace octile
