// The busiest moment of play, headless at 540 x 960 (or --size WxH): one placement that clears a row and a
// column (15 bursts, the bonus popup, the score count-up, the drop, the next deal), measured
// frame by frame from the release on, against a bare SDL_Renderer loop drawing as many sprites
// each frame; prints the 99th-percentile ratio and the heap allocations per frame once warm.
// The same ratio for frames under the open pause panel, through the game-over sequence and
// for the opening wave, and the bare loop dimming the whole screen as a panel backdrop fading in
// does (the least a fade frame costs on the renderer).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/app/GameScenes.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/app/StateSnapshot.h"
#include "game/board/ColorControl.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/effects/ParticleManager.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/settings/Settings.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/LostScript.h"
#include "game/ui/PauseScript.h"
#include "support/AllocationCounter.h"
#include "support/BareSdlLoop.h"
#include "support/BenchDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

bench::BenchDriver gDriver;  // from the command line, before the rig is made

constexpr float kDt = 1.0f / 60;
// From the release frame to past the end of the score count-up (0.2 s + 12 steps of 0.08 s).
constexpr int kMeasuredFrames = 72;
// Each piece colour has its own burst pool, filled the first time a line of that colour goes.
constexpr int kBursts = 15;
constexpr int kMaxWarmRounds = 200;
constexpr int kTravelFrames = 6;

// The board of the saved game the bench restores before every round: row 0 and column 0 full
// but for the corner L of five cells (rows 0-2 of column 0, columns 0-2 of row 0), the rest
// three quarters full without a complete line; the rack holds that L unturned, the score 120.
std::string ContinueString() {
  std::string text;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      const bool corner = (r == 0 && c <= 2) || (c == 0 && r <= 2);
      const bool filled = r == 0 || c == 0 ? !corner : (r * 3 + c) % 4 != 0;
      text += std::to_string(filled ? 1 + (r + c) % 6 : 0) + "-";
    }
  return text + "+120+L1-0++";
}

// The game as the executable runs it, on a fresh data folder, fed pointer input at frame start.
struct Rig {
  std::filesystem::path dataDir = PrepareDataDir();
  engine::App app{Config(dataDir)};
  std::vector<engine::Vector2> moves;  // this frame's pointer moves, then the press edge
  bool pressNext = false, releaseNext = false;
  // Per measured frame: wall time in milliseconds and the load; the allocations of them all.
  std::vector<double> frameMs;
  std::vector<bench::FrameLoad> loads;
  std::uint64_t measuredAllocations = 0;
  int allocatingFrames = 0;  // measured frames that allocated at all

  static std::filesystem::path PrepareDataDir() {
    if (!gDriver.window()) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = std::filesystem::temp_directory_path() / "octile-frame-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << R"({"timeplay": 1})";
    return dir;
  }
  static engine::AppConfig Config(const std::filesystem::path& dir) {
    engine::AppConfig c;
    gDriver.Apply(c);
    c.assetDir = OCTILE_ASSET_DIR;
    c.dataDir = dir;
    c.seed = 7;
    c.fixedDt = kDt;
    return c;
  }

  Rig() {
    if (!app.ok() || octile::RegisterScenes(app.scenes(), OCTILE_ASSET_DIR)) {
      std::fprintf(stderr, "frame_bench: the game does not start\n");
      std::exit(1);
    }
    app.SetStateProvider(octile::FillStateSnapshot);
    app.SetFrameStartHook([this] { Feed(); });
    app.scenes().Load("MainScene");
    Steps(60);  // the opening wave and the first deal
  }

  void Feed() {
    for (engine::Vector2 p : moves) engine::Input::FeedPointerMove(p);
    if (pressNext) engine::Input::FeedPress(moves.back());
    if (releaseNext) engine::Input::FeedRelease(moves.back());
    moves.clear();
    pressNext = releaseNext = false;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.Step(kDt);
  }

  // Board and rack from the saved game above, everything of the last round gone.
  void Restore() {
    octile::MainObjControl& reg = *octile::MainObjControl::Instant();
    reg.grid->SetAllBlock();
    reg.nextViewerCtr->SetAllBlock();
    octile::Settings::SetContinueData(ContinueString());
    octile::Settings::SetContinue(1);
    reg.grid->LoadDataSave();
    Steps(30);  // the rack's grow-in
  }

  // The pointer for the L lying in the corner: the first cell goes to its offset less the
  // offsets' least row and column, and the pointer sits distanceTouch below the centroid.
  engine::Vector2 CornerPointer() const {
    const nlohmann::json s = app.StateSnapshot();
    const nlohmann::json& offsets = s.at("rack").at(0).at("offsets");
    engine::Vector2 mean{}, least{1e9f, 1e9f};
    for (const nlohmann::json& o : offsets) {
      const engine::Vector2 cell{o.at(1).get<float>(), o.at(0).get<float>()};
      mean += cell;
      least = {std::min(least.x, cell.x), std::min(least.y, cell.y)};
    }
    mean = mean / static_cast<float>(offsets.size());
    const nlohmann::json& cc = s.at("board").at("cellCenter");
    const engine::Vector2 world{mean.x - least.x, mean.y - least.y - s.at("distanceTouch").get<float>()};
    return {cc.at("x0").get<float>() + world.x * cc.at("dx").get<float>(),
            cc.at("y0").get<float>() + world.y * cc.at("dy").get<float>()};
  }

  // Picks the L up, carries it over the corner and holds it there until it has grown.
  void CarryToCorner() {
    const nlohmann::json s = app.StateSnapshot();
    const engine::Vector2 from{s.at("rack").at(0).at("center").at(0).get<float>(),
                               s.at("rack").at(0).at("center").at(1).get<float>()};
    const engine::Vector2 to = CornerPointer();
    moves.push_back(from);
    pressNext = true;
    Steps(1);
    for (int i = 1; i <= kTravelFrames; ++i) {
      moves.push_back(from + (to - from) * (static_cast<float>(i) / kTravelFrames));
      Steps(1);
    }
    const float grow = octile::MainObjControl::Instant()->planeViewCrt->duration;
    Steps(static_cast<int>(std::ceil(grow / kDt)));
    moves.push_back(to);
    releaseNext = true;
  }

  bench::FrameLoad LoadOnScreen() {
    return bench::CountLoad(app, app.StateSnapshot().at("board").at("cellCenter").at("dx").get<float>());
  }

  bool BurstPoolsFull() const {
    octile::ParticleManager& bursts = *octile::ParticleManager::Instance();
    for (int colour = 0; colour < 6; ++colour)
      if (bursts.GetPool(colour).size() < kBursts) return false;
    return true;
  }

  // One round: restore, carry, then the release frame and those after it, each timed alone;
  // the seconds they took.
  double Round(bool record) {
    Restore();
    CarryToCorner();
    double seconds = 0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
      const std::uint64_t allocationsBefore = bench::Allocations();
      const auto start = Clock::now();
      app.Step(kDt);
      const auto end = Clock::now();
      const std::uint64_t allocated = bench::Allocations() - allocationsBefore;
      seconds += std::chrono::duration<double>(end - start).count();
      if (!record) continue;
      measuredAllocations += allocated;
      if (allocated > 0) ++allocatingFrames;
      frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      loads.push_back(LoadOnScreen());
    }
    return seconds;
  }
};

Rig& TheRig() {
  static Rig rig;
  return rig;
}

void BM_LineClearFrames(benchmark::State& state) {
  Rig& rig = TheRig();
  for (int i = 0; i < kMaxWarmRounds && !rig.BurstPoolsFull(); ++i) rig.Round(false);
  rig.frameMs.clear();
  rig.loads.clear();
  rig.measuredAllocations = 0;
  rig.allocatingFrames = 0;
  for (auto _ : state) state.SetIterationTime(rig.Round(true));
  const double frames = static_cast<double>(rig.frameMs.size());
  state.counters["p50_ms"] = bench::Percentile(rig.frameMs, 0.5);
  state.counters["p99_ms"] = bench::Percentile(rig.frameMs, 0.99);
  state.counters["allocs/frame"] = static_cast<double>(rig.measuredAllocations) / std::max(1.0, frames);
  // Allocations belong to events (the release frame's line lists and deal, a score label's new
  // texture); the share of frames that allocated shows the frames in between stay clean.
  state.counters["allocating"] = rig.allocatingFrames / std::max(1.0, frames);
  double sprites = 0, particles = 0;
  for (const bench::FrameLoad& load : rig.loads) {
    sprites += load.sprites;
    particles += static_cast<double>(load.particlePx.size());
  }
  state.counters["sprites/frame"] = sprites / std::max(1.0, frames);
  state.counters["particles/frame"] = particles / std::max(1.0, frames);
}

// The same line clear with the debug overlays on (frame-time label, board lattice, row guides).
void BM_LineClearFramesDebugOverlays(benchmark::State& state) {
  Rig& rig = TheRig();
  auto overlays = [&rig](bool on) {
    for (engine::Scene* scene : rig.app.scenes().running())
      for (engine::GameObject* root : scene->roots())
        if (auto* keys = root->GetComponent<octile::DebugKeys>()) keys->SetOverlays(on);
  };
  overlays(true);
  for (int i = 0; i < kMaxWarmRounds && !rig.BurstPoolsFull(); ++i) rig.Round(false);
  rig.frameMs.clear();
  rig.loads.clear();
  for (auto _ : state) state.SetIterationTime(rig.Round(true));
  overlays(false);
  state.counters["p50_ms"] = bench::Percentile(rig.frameMs, 0.5);
  state.counters["p99_ms"] = bench::Percentile(rig.frameMs, 0.99);
  state.counters["worst_ms"] = bench::Percentile(rig.frameMs, 1.0);
}

// Frames timed one by one while `during` holds, at most `limit` of them.
template <typename While>
std::vector<double> TimedFrames(Rig& rig, int limit, While during) {
  std::vector<double> ms;
  for (int i = 0; i < limit && during(); ++i) {
    const auto start = Clock::now();
    rig.app.Step(kDt);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return ms;
}

void Report(benchmark::State& state, const std::vector<double>& ms) {
  state.counters["p50_ms"] = bench::Percentile(ms, 0.5);
  state.counters["p99_ms"] = bench::Percentile(ms, 0.99);
  state.counters["worst_ms"] = bench::Percentile(ms, 1.0);
}

// The restored board under the open pause panel: its fade-in, then a second of it shown.
void BM_PausePanelFrames(benchmark::State& state) {
  Rig& rig = TheRig();
  octile::PauseScript& pause = *octile::MainCanvas::Main()->pauseScript;
  std::vector<double> ms;
  for (auto _ : state) {
    rig.Restore();
    pause.PauseGame();
    const std::vector<double> round = TimedFrames(rig, 90, [] { return true; });
    double seconds = 0;
    for (double m : round) seconds += m / 1000;
    state.SetIterationTime(seconds);
    ms.insert(ms.end(), round.begin(), round.end());
    pause.UnPause();
    rig.Steps(30);
  }
  Report(state, ms);
}

// The game-over sequence on the restored board: the grey-out, the panel's fade and its parts
// coming in, then a second of the panel shown; try-again takes it away before the next round.
void BM_GameOverFrames(benchmark::State& state) {
  Rig& rig = TheRig();
  octile::LostScript& lost = *octile::MainCanvas::Main()->lostScript;
  constexpr int kShownFrames = 60;
  std::vector<double> ms;
  for (auto _ : state) {
    rig.Restore();
    lost.GameOver(true);
    std::vector<double> round = TimedFrames(
        rig, 600, [] { return octile::MainState::state != octile::MainState::State::GameOver; });
    const std::vector<double> shown = TimedFrames(rig, kShownFrames, [] { return true; });
    round.insert(round.end(), shown.begin(), shown.end());
    double seconds = 0;
    for (double m : round) seconds += m / 1000;
    state.SetIterationTime(seconds);
    ms.insert(ms.end(), round.begin(), round.end());
    lost.TryAgainButton();
    rig.Steps(240);
  }
  Report(state, ms);
}

// The diagonal wave of the board's tiles that opens a new game, from its first frame to its last.
void BM_OpeningWaveFrames(benchmark::State& state) {
  Rig& rig = TheRig();
  octile::ScreenCtr& screen = *octile::MainObjControl::Instant()->screenCtr;
  std::vector<double> ms;
  for (auto _ : state) {
    screen.StartAnim();
    const std::vector<double> round = TimedFrames(rig, 240, [&screen] { return screen.gridMoving; });
    double seconds = 0;
    for (double m : round) seconds += m / 1000;
    state.SetIterationTime(seconds);
    ms.insert(ms.end(), round.begin(), round.end());
    rig.Steps(30);
  }
  Report(state, ms);
}

// The same load each frame through the bare SDL loop; `dimAlpha` above zero dims the whole
// output too, as the pause backdrop half faded in does.
void BareFrames(benchmark::State& state, int dimAlpha) {
  Rig& rig = TheRig();
  engine::Graphics& graphics = *rig.app.graphics();
  const int cell =
      static_cast<int>(std::lround(rig.app.StateSnapshot().at("board").at("cellCenter").at("dx").get<float>()));
  bench::BareSdlLoop bare(graphics.renderer(), *octile::MainObjControl::Instant()->colorControl->GetSpriteData(0),
                          graphics.LoadSprite("sprites/particle"), cell);
  const std::vector<bench::FrameLoad> loads =
      rig.loads.empty() ? std::vector<bench::FrameLoad>(1, {100, {}}) : rig.loads;
  std::vector<double> bareMs;
  bareMs.reserve(state.max_iterations);
  std::size_t frame = 0;
  for (auto _ : state) bareMs.push_back(bare.Frame(loads[frame++ % loads.size()], dimAlpha));
  state.counters["p50_ms"] = bench::Percentile(bareMs, 0.5);
  state.counters["p99_ms"] = bench::Percentile(bareMs, 0.99);
}

void BM_BareSdlFrames(benchmark::State& state) { BareFrames(state, 0); }
void BM_BareSdlDimmedFrames(benchmark::State& state) { BareFrames(state, 0xb3 / 2); }

BENCHMARK(BM_LineClearFrames)->Unit(benchmark::kMillisecond)->Iterations(40)->UseManualTime();
BENCHMARK(BM_LineClearFramesDebugOverlays)->Unit(benchmark::kMillisecond)->Iterations(40)->UseManualTime();
BENCHMARK(BM_PausePanelFrames)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_GameOverFrames)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_OpeningWaveFrames)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_BareSdlFrames)->Unit(benchmark::kMillisecond)->Iterations(40 * kMeasuredFrames);
BENCHMARK(BM_BareSdlDimmedFrames)->Unit(benchmark::kMillisecond)->Iterations(10 * kMeasuredFrames);

// Keeps each run's counters to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) p99[r.run_name.function_name] = r.counters.at("p99_ms");
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> p99;
};

}  // namespace

int main(int argc, char** argv) {
  gDriver = bench::BenchDriver::FromArgs(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto bare = reporter.p99.find("BM_BareSdlFrames");
  for (const auto& [name, label] :
       {std::pair{"BM_LineClearFrames", "line clear"},
        std::pair{"BM_LineClearFramesDebugOverlays", "line clear with debug overlays"},
        std::pair{"BM_PausePanelFrames", "pause panel open"}, std::pair{"BM_GameOverFrames", "game over"},
        std::pair{"BM_OpeningWaveFrames", "opening wave"},
        std::pair{"BM_BareSdlDimmedFrames", "bare loop dimming the screen"}}) {
    const auto ours = reporter.p99.find(name);
    if (ours == reporter.p99.end() || bare == reporter.p99.end() || bare->second <= 0) continue;
    std::printf("p99 frame on %s at %dx%d, %s / bare SDL loop: %.2f ms / %.2f ms = %.2f (target <= 1.5)\n",
                gDriver.name.c_str(), gDriver.width, gDriver.height, label, ours->second, bare->second, ours->second / bare->second);
  }
  benchmark::Shutdown();
  return 0;
}
