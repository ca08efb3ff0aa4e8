// The executable: parses the command line, starts the app in a window or headless, runs it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/app/ProgramArguments.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/script/ScriptRunner.h"
#include "game/app/GameScenes.h"
#include "game/app/KeysHelp.h"
#include "game/app/StateSnapshot.h"
#include "game/sim/SimulateCommand.h"
#include "game/sim/SoakRun.h"

namespace {
// The folder of the running executable: /proc/self/exe where there is one (a PATH lookup leaves
// argv[0] without its folder), else argv[0].
std::filesystem::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec).lexically_normal();
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Assets of an installed or packaged build win over the source tree: beside the executable
// (a build folder, an unpacked archive) or in the install's data folder next to its bin/.
std::filesystem::path FindAssets(const std::string& requested, const char* argv0) {
  if (!requested.empty()) return requested;
  const std::filesystem::path dir = ExecutableDir(argv0);
  std::error_code ec;
  for (const std::filesystem::path& candidate : {dir / "assets", dir.parent_path() / OCTILE_INSTALLED_ASSETS})
    if (!dir.empty() && std::filesystem::exists(candidate / "data", ec)) return candidate;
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
  std::vector<std::string> args;
  engine::CommandLine cl;
  if (auto error = engine::ProgramArguments::Read(argc, argv, args)) {
    std::fprintf(stderr, "octile: %s\n", error->c_str());
    return 2;
  }
  if (auto error = engine::CommandLine::Parse(args, cl)) {
    std::fprintf(stderr, "octile: %s\n", error->c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(engine::CommandLine::Usage().c_str(), stdout);
    std::fwrite(octile::kKeysHelp.data(), 1, octile::kKeysHelp.size(), stdout);
    return 0;
  }
  engine::Log::SetEchoToStdout(cl.log);
  if (cl.simulate > 0) return octile::SimulateCommand::Run(cl, FindAssets(cl.assetDir, argv[0]));
  if (cl.soak) return octile::SoakRun::Run(cl, FindAssets(cl.assetDir, argv[0]));

  engine::AppConfig config;
  config.video = cl.noRender   ? engine::VideoMode::None
                 : cl.headless ? engine::VideoMode::Headless
                               : engine::VideoMode::Window;
  config.width = cl.width;
  config.height = cl.height;
  config.fullscreen = cl.fullscreen;
  config.debug = cl.debug;
  config.fixedDt = cl.fixedDt;
  config.waitForAssets = cl.fixedDt.has_value();  // a fixed step promises the same run every time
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
  if (cl.log && app.platform()) engine::Log::Line(app.platform()->rendererDescription().summary);
  // The game plays on; the player is told once here and once on screen.
  if (!app.dataDirProblem().empty())
    std::fprintf(stderr, "octile: the data folder %s cannot be written (%s): progress will not be kept\n",
                 app.config().dataDir.c_str(), app.dataDirProblem().c_str());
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
