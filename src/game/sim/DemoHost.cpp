/*
 * Builds a run in a fixed order: scratch folder, preference file, app, scenes, then the watch,
 * which needs the loaded scene. A failure on the way returns null and the half-built host destroys
 * itself, the watch first, then the app, and the folder last. After that each step advances the
 * app before the watch reads the state it left.
 */
#include "game/sim/DemoHost.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/app/GameScenes.h"
#include "game/pieces/AutoPlay.h"

namespace octile {

std::unique_ptr<DemoHost> DemoHost::Start(const Options& options, std::string& error) {
  std::unique_ptr<DemoHost> host(new DemoHost());
  if (host->data_.path().empty()) {
    error = "no scratch folder for the run's preferences could be made";
    return nullptr;
  }
  // A player who has been here before: the demo plays ordinary games, not the first-start tutorial.
  std::ofstream(host->data_.path() / "prefs.json") << R"({"timeplay": 1})";

  engine::AppConfig config;
  config.video = options.video;
  config.assetDir = options.assetDir;
  config.dataDir = host->data_.path();
  config.seed = options.seed;
  config.fixedDt = options.frameTime;
  // Step() passes this same value to the app, so the configured step and the one really taken
  // agree.
  host->frameTime_ = options.frameTime;
  host->app_ = std::make_unique<engine::App>(config);
  if (!host->app_->ok()) {
    error = host->app_->startError();
    return nullptr;
  }
  GameOptions game;
  game.demo = true;
  game.demoTimeScale = options.timeScale;
  game.demoPolicy = options.policy;
  if (auto bad = RegisterScenes(host->app_->scenes(), config.assetDir, game)) {
    error = *bad;
    return nullptr;
  }
  engine::Scene& scene = host->app_->scenes().Load("MainScene");
  const engine::GameObject* demo = scene.Find("AutoPlay");
  host->watch_ = std::make_unique<DemoWatch>(*demo->GetComponent<AutoPlay>());
  return host;
}

DemoHost::~DemoHost() = default;

void DemoHost::Step() {
  app_->Step(frameTime_);
  watch_->AfterFrame();
}

}  // namespace octile
