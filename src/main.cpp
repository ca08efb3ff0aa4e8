// The executable: parses the command line, starts the app in a window or headless, runs it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Log.h"
#include "engine/script/ScriptRunner.h"
#include "game/app/GameScenes.h"
#include "game/app/StateSnapshot.h"

namespace {
// Assets next to the executable (an installed or packaged build) win over the source tree.
std::filesystem::path FindAssets(const std::string& requested, const char* argv0) {
  if (!requested.empty()) return requested;
  std::error_code ec;
  const auto beside = std::filesystem::absolute(argv0, ec).parent_path() / "assets";
  if (!ec && std::filesystem::exists(beside / "data", ec)) return beside;
  return OCTILE_ASSET_DIR;
}
octile::GameOptions GameOptionsFrom(const engine::CommandLine& cl) {
  octile::GameOptions options;
  options.demo = cl.demo;
  options.demoTimeScale = cl.demoTimeScale;
  if (!cl.demoPolicy.empty()) options.demoPolicy = *octile::DemoChooser::PolicyFromName(cl.demoPolicy);
  return options;
}
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  engine::CommandLine cl;
  if (auto error = engine::CommandLine::Parse(args, cl)) {
    std::fprintf(stderr, "octile: %s\n", error->c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(engine::CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  engine::Log::SetEchoToStdout(cl.log);

  engine::AppConfig config;
  config.video = cl.noRender ? engine::VideoMode::None
                 : cl.headless ? engine::VideoMode::Headless
                               : engine::VideoMode::Window;
  config.width = cl.width;
  config.height = cl.height;
  config.fullscreen = cl.fullscreen;
  config.fixedDt = cl.fixedDt;
  config.seed = cl.seed;
  config.dataDir = cl.dataDir;
  config.ads = cl.ads;
  config.games = cl.games;
  config.exclusiveDataDir = true;
  config.assetDir = FindAssets(cl.assetDir, argv[0]);

  std::unique_ptr<engine::ScriptRunner> script;
  if (!cl.script.empty()) {
    std::string error;
    script = engine::ScriptRunner::Open(cl.script, error);
    if (!script) {
      std::fprintf(stderr, "octile: %s\n", error.c_str());
      return 2;
    }
  }

  engine::App app(config);
  if (!app.ok()) {
    std::fprintf(stderr, "octile: %s\n", app.startError().c_str());
    return 1;
  }
  if (script) app.SetFrameStartHook([&app, &script] { script->BeginFrame(app); });
  if (auto error = octile::RegisterScenes(app.scenes(), config.assetDir, GameOptionsFrom(cl))) {
    std::fprintf(stderr, "octile: %s\n", error->c_str());
    return 1;
  }
  app.SetStateProvider(octile::FillStateSnapshot);
  app.scenes().Load(octile::kFirstScene);
  const int exitCode = app.Run(cl.frames, cl.screenshot);
  if (!app.scenes().buildError().empty()) std::fprintf(stderr, "octile: %s\n", app.scenes().buildError().c_str());
  return exitCode;
}
