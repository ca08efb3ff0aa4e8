/*
 * Runs the real game scene without a window, on a temporary data folder and a clock that moves
 * 1/60 s a step. Open builds the App and StartScene then loads the scene, so they come in that
 * order, and the accessors need an open App. Taps and back presses are queued and fed one event a
 * frame by the hook Open installs, so nothing happens until Step runs.
 */
#include "game/services/ServicesFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/services/LocalInterstitialAds.h"
#include "engine/services/LocalVideoAds.h"
#include "game/app/GameScenes.h"
#include "game/app/StateSnapshot.h"
#include "game/settings/PlayModeState.h"

namespace octile {

ServicesFixture::ServicesFixture() {
  PlayModeState::authenticated = false;  // a flag of the run, not of the store
  // The listener is set before any App exists, so start-up lines are recorded too.
  engine::Log::SetListener([this](std::string_view line) { log.emplace_back(line); });
}

ServicesFixture::~ServicesFixture() {
  // The App goes first, while its last lines can still be recorded. The listener holds `this`, so
  // it must be removed before the log is destroyed.
  app.reset();
  engine::Log::SetListener({});
  PlayModeState::authenticated = false;
}

// The preferences must be on disk before the App is made. A failed assertion leaves Open alone,
// not the test that called it.
void ServicesFixture::Open(engine::AdProvider ads, engine::GamesProvider games, const std::string& prefs) {
  if (!prefs.empty()) dataDir.Write("prefs.json", prefs);
  engine::AppConfig config;
  config.video = engine::VideoMode::Headless;
  config.assetDir = OCTILE_ASSET_DIR;
  config.dataDir = dataPath;
  config.seed = 5;
  config.ads = ads;
  config.games = games;
  config.playerName = "ann";
  app = std::make_unique<engine::App>(config);
  ASSERT_TRUE(app->ok()) << app->startError();
  ASSERT_FALSE(RegisterScenes(app->scenes(), config.assetDir).has_value());
  app->SetStateProvider(FillStateSnapshot);
  app->SetFrameStartHook([this] {
    if (input_.empty()) return;
    input_.front()();
    input_.erase(input_.begin());
  });
}

void ServicesFixture::TapAt(float x, float y) {
  input_.push_back([x, y] {
    engine::Input::FeedPointerMove({x, y});
    engine::Input::FeedPress({x, y});
  });
  input_.push_back([x, y] { engine::Input::FeedRelease({x, y}); });
}

void ServicesFixture::Back() {
  input_.push_back([] { engine::Input::FeedBackDown(); });
  input_.push_back([] { engine::Input::FeedBackUp(); });
}

void ServicesFixture::StartScene() {
  app->scenes().Load("MainScene");
  Step();
}

void ServicesFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Step(kFrame);
}

// Rounds because 1/60 has no exact float: cutting off could turn 0.5 s into 29 frames where 30 are
// meant.
int ServicesFixture::Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

// Unchecked casts here and below: they hold for an App opened with the test ad provider.
engine::LocalInterstitialAds& ServicesFixture::interstitialAds() {
  return static_cast<engine::LocalInterstitialAds&>(app->services().interstitialAds());
}

engine::LocalVideoAds& ServicesFixture::videoAds() {
  return static_cast<engine::LocalVideoAds&>(app->services().videoAds());
}

nlohmann::json ServicesFixture::Snapshot() const { return app->StateSnapshot(); }

int ServicesFixture::Logged(const std::string& line) const {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

}  // namespace octile
