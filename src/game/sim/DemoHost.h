// The game scene played by the demo autoplay in an app of its own, on a fixed frame time and
// a scratch preference store, stepped as fast as the machine allows and watched frame by frame.
// The balance simulator and the soak run are built on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/App.h"
#include "game/app/GameOptions.h"
#include "game/sim/DemoWatch.h"
#include "game/sim/ScratchFolder.h"

namespace octile {

class DemoHost {
 public:
  struct Options {
    engine::VideoMode video = engine::VideoMode::None;
    std::filesystem::path assetDir;
    std::optional<std::uint64_t> seed;
    float frameTime = 1.0f / 60;
    std::optional<int> timeScale;  // else the scene data's
    DemoChooser::Policy policy = DemoChooser::Policy::FirstFit;
  };

  // Null with `error` for the user when the app or the scene data cannot start.
  static std::unique_ptr<DemoHost> Start(const Options& options, std::string& error);
  ~DemoHost();

  // One frame, then the watch looks.
  void Step();
  DemoWatch& watch() { return *watch_; }
  engine::App& app() { return *app_; }

 private:
  DemoHost() = default;

  ScratchFolder data_;  // outlives the app, whose store writes into it
  std::unique_ptr<engine::App> app_;
  std::unique_ptr<DemoWatch> watch_;
  float frameTime_ = 1.0f / 60;
};

}  // namespace octile
