// A whole recorded game (bench/data/replay.script: a long game with many new best scores, its
// end, the try-again and the next game's start) replayed headless frame by frame, each frame
// timed alone, with a bare SDL_Renderer loop drawing as many sprites after every frame of the
// same run, three times over. Prints the worst frame and the 99th percentile against the bare
// loop's p50 and p99, for one run and for each frame's least time of the runs,
// the heap allocations per frame of play (malloc included), and the peak resident memory of the
// replay alone at 540 x 960 and 1080 x 1920 (each in a child process of its own), and of the
// executable itself playing its demo at both sizes, loading scene included, as a player runs it.
// `--driver software|opengl|opengles2` picks the renderer of the replays and the bare loop (the
// executable's own runs stay headless). Frames that show nothing new are not drawn, as in play.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/script/ScriptRunner.h"
#include "game/app/GameScenes.h"
#include "game/app/MainObjControl.h"
#include "game/app/StateSnapshot.h"
#include "game/board/ColorControl.h"
#include "support/AllocationCounter.h"
#include "support/BareSdlLoop.h"
#include "support/BenchDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

bench::BenchDriver gDriver;  // from the command line

constexpr float kDt = 1.0f / 60;
constexpr int kScriptWidth = 540, kScriptHeight = 960;  // the size the script was recorded at
constexpr std::uint64_t kSeed = 12;                     // the seed it was recorded with
// Play starts with the first deal; the frames before it build the scene and warm the pools.
constexpr int kWarmFrames = 60;
constexpr int kTailFrames = 120;
constexpr int kRuns = 3;
constexpr double kFrameGoal = 2, kRssGoalMiB = 40, kRssLargeGoalMiB = 60, kRssExecutableLargeGoalMiB = 45;

const std::filesystem::path kScript =
    std::filesystem::path(OCTILE_ASSET_DIR) / ".." / "bench" / "data" / "replay.script";

// The script with its pointer positions scaled from the recorded size to `width` x `height`.
std::string ScaledScript(int width, int height) {
  std::ifstream in(kScript);
  if (!in) {
    std::fprintf(stderr, "replay_bench: cannot read %s\n", kScript.string().c_str());
    std::exit(1);
  }
  const double sx = static_cast<double>(width) / kScriptWidth, sy = static_cast<double>(height) / kScriptHeight;
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string command;
    double x = 0, y = 0;
    if (words >> command && (command == "down" || command == "move" || command == "up") && words >> x >> y)
      out << command << ' ' << std::lround(x * sx) << ' ' << std::lround(y * sy) << '\n';
    else out << line << '\n';
  }
  return out.str();
}

// The game as the executable runs it on a fresh data folder, the game scene loaded at once,
// driven by the replay script.
class Replay {
 public:
  Replay(int width, int height) : dataDir_(PrepareDataDir(width)) {
    engine::AppConfig c;
    gDriver.Apply(c);
    c.width = width;
    c.height = height;
    c.assetDir = OCTILE_ASSET_DIR;
    c.dataDir = dataDir_;
    c.seed = kSeed;
    c.fixedDt = kDt;
    app_ = std::make_unique<engine::App>(c);
    std::istringstream script(ScaledScript(width, height));
    std::string error;
    script_ = engine::ScriptRunner::Parse(script, error, scriptOut_);
    if (!app_->ok() || !script_ || octile::RegisterScenes(app_->scenes(), OCTILE_ASSET_DIR)) {
      std::fprintf(stderr, "replay_bench: the game does not start %s\n", error.c_str());
      std::exit(1);
    }
    app_->SetStateProvider(octile::FillStateSnapshot);
    app_->SetFrameStartHook([this] { script_->BeginFrame(*app_); });
    app_->scenes().Load("MainScene");
  }
  ~Replay() {
    app_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  engine::App& app() { return *app_; }
  // The script has more to do, or its last drop is still settling.
  bool Running() const { return tail_ < kTailFrames; }
  void Step() {
    app_->Step(kDt);
    ++frame_;
    if (script_->ended()) ++tail_;
  }
  int frame() const { return frame_; }

 private:
  static std::filesystem::path PrepareDataDir(int width) {
    if (!gDriver.window()) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("octile-replay-bench-" + std::to_string(getpid()) + "-" + std::to_string(width));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json") << R"({"timeplay": 1})";
    return dir;
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<engine::App> app_;
  std::ostringstream scriptOut_;
  std::unique_ptr<engine::ScriptRunner> script_;
  int frame_ = 0;
  int tail_ = 0;
};

// Peak resident memory of a replay at the size, run in a child process of its own, and what
// the renderer's textures held at its end.
struct ReplayMemory {
  double peakMiB = -1;
  engine::Graphics::MemoryUse textures;
};

ReplayMemory PeakRss(int width, int height) {
  struct Report {
    long peakKiB;
    engine::Graphics::MemoryUse textures;
  };
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    Report report{};
    {
      Replay replay(width, height);
      while (replay.Running()) replay.Step();
      report.textures = replay.app().graphics()->memoryUse();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report.peakKiB = usage.ru_maxrss;
    const bool written = write(pipeFds[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    _exit(written ? 0 : 1);
  }
  close(pipeFds[1]);
  Report report{-1, {}};
  if (child < 0 || read(pipeFds[0], &report, sizeof report) != static_cast<ssize_t>(sizeof report)) report.peakKiB = -1;
  close(pipeFds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  if (report.peakKiB < 0) return {};
  return {static_cast<double>(report.peakKiB) / 1024, report.textures};
}

// What grows with the screen, and the rest.
void PrintBreakdown(const char* size, const ReplayMemory& m) {
  const auto mib = [](std::uint64_t bytes) { return static_cast<double>(bytes) / (1024 * 1024); };
  const engine::Graphics::MemoryUse& t = m.textures;
  const double textures = mib(t.pictures + t.layers + t.copies + t.output);
  std::printf(
      "  %s: pictures %.1f, layer targets %.1f, baked and scaled copies %.1f, output frame %.1f MiB; the rest "
      "(code, libraries, sounds, fonts, the heap) %.1f MiB\n",
      size, mib(t.pictures), mib(t.layers), mib(t.copies), mib(t.output), m.peakMiB - textures);
}

// One timed replay: per frame of play, our time and the bare loop's (ms) and our allocations.
struct TimedRun {
  std::vector<double> ours, bare;
  std::vector<std::uint64_t> allocations;
  std::uint64_t allThreads = 0;
  std::uint64_t bareAllocations = 0;  // the bare loop's, main thread
  int lastFrame = 0;
  long copyPixels = 0;  // what the pre-scaled copies hold at the end
};

TimedRun RunTimed() {
  TimedRun run;
  Replay replay(540, 960);
  for (int i = 0; i < kWarmFrames; ++i) replay.Step();
  engine::App& app = replay.app();
  const float cellPx = app.StateSnapshot().at("board").at("cellCenter").at("dx").get<float>();
  bench::BareSdlLoop bare(app.graphics()->renderer(),
                          *octile::MainObjControl::Instant()->colorControl->GetSpriteData(0),
                          app.graphics()->LoadSprite("sprites/particle"), static_cast<int>(std::lround(cellPx)));
  while (replay.Running()) {
    const std::uint64_t before = bench::ThreadAllocations(), beforeAll = bench::Allocations();
    const auto start = Clock::now();
    replay.Step();
    run.ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    run.allocations.push_back(bench::ThreadAllocations() - before);
    run.allThreads += bench::Allocations() - beforeAll;
    const bench::FrameLoad load = bench::CountLoad(app, cellPx);
    const std::uint64_t beforeBare = bench::ThreadAllocations();
    run.bare.push_back(bare.Frame(load));
    run.bareAllocations += bench::ThreadAllocations() - beforeBare;
  }
  run.lastFrame = replay.frame();
  run.copyPixels = engine::Texture::BakedPixels();
  return run;
}

// Frame by frame, the least of the runs: the replay does the same work in every run, so the
// least time is its cost without what the shared machine's other work added.
std::vector<double> LeastPerFrame(const std::vector<TimedRun>& runs, std::vector<double> TimedRun::*times) {
  std::vector<double> least = runs.front().*times;
  for (const TimedRun& r : runs)
    for (std::size_t i = 0; i < least.size() && i < (r.*times).size(); ++i)
      least[i] = std::min(least[i], (r.*times)[i]);
  return least;
}

void PrintTimes(const char* what, const std::vector<double>& ours, const std::vector<double>& bare) {
  const auto worst = std::max_element(ours.begin(), ours.end());
  const double worstMs = *worst, p99 = bench::Percentile(ours, 0.99);
  const double bareP50 = bench::Percentile(bare, 0.5), bareP99 = bench::Percentile(bare, 0.99);
  std::printf("%s\n  frame ms: p50 %.2f  p99 %.2f  worst %.2f (frame %d); bare SDL loop p50 %.2f  p99 %.2f\n", what,
              bench::Percentile(ours, 0.5), p99, worstMs, kWarmFrames + 1 + static_cast<int>(worst - ours.begin()),
              bareP50, bareP99);
  std::vector<int> order(ours.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return ours[a] > ours[b]; });
  std::printf("  next worst:");
  for (std::size_t i = 1; i < std::min<std::size_t>(6, order.size()); ++i)
    std::printf(" %.2f (frame %d)", ours[order[i]], kWarmFrames + 1 + order[i]);
  std::printf("\n  worst frame / bare p50: %.2f ms / %.2f ms = %.2f (goal <= %.0f)\n", worstMs, bareP50,
              worstMs / bareP50, kFrameGoal);
  std::printf("  p99 frame / bare p99: %.2f ms / %.2f ms = %.2f\n", p99, bareP99, p99 / bareP99);
}

// The peak resident memory (VmHWM) of process `pid` in KiB, as /proc tells it now; -1 once
// it has gone.
long ProcessPeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Peak resident memory in MiB of the executable, started afresh, playing its demo at the size
// for a whole game and more. Read from the running process: a spawned child's rusage also
// counts the peak of the process it was spawned from (this one, after its replays).
double ExecutablePeakRssMiB(int width, int height) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("octile-replay-bench-exe-" + std::to_string(getpid()) + "-" + std::to_string(width));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "prefs.json") << R"({"timeplay": 1})";
  const std::vector<std::string> args = {
      OCTILE_BINARY, "--headless", "--size", std::to_string(width) + "x" + std::to_string(height),
      "--fixed-dt",  "0.0166667",  "--seed", std::to_string(kSeed),
      "--data-dir",  dir.string(), "--demo", "4",
      "--frames",    "4000"};
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The peak only grows: its last reading before the exit is the run's (teardown only frees).
  long peakKiB = -1;
  int status = 0;
  bool ended = false;
  while (spawned && !ended) {
    peakKiB = std::max(peakKiB, ProcessPeakKiB(pid));
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) usleep(2000);
  }
  std::filesystem::remove_all(dir);
  const bool ok = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ok && peakKiB > 0 ? static_cast<double>(peakKiB) / 1024 : -1;
}

}  // namespace

int main(int argc, char** argv) {
  gDriver = bench::BenchDriver::FromArgs(argc, argv);
  const ReplayMemory small = PeakRss(540, 960);
  const ReplayMemory large = PeakRss(1080, 1920);

  std::vector<TimedRun> runs;
  for (int i = 0; i < kRuns; ++i) runs.push_back(RunTimed());
  const TimedRun& first = runs.front();
  const double frames = static_cast<double>(first.ours.size());
  std::printf("replay 540 x 960 on %s: %d frames of play (frames %d-%d), %d runs\n", gDriver.name.c_str(),
              static_cast<int>(frames), kWarmFrames + 1, first.lastFrame, kRuns);
  PrintTimes("one run:", first.ours, first.bare);
  PrintTimes("each frame's least of the runs (the machine's noise taken out):", LeastPerFrame(runs, &TimedRun::ours),
             LeastPerFrame(runs, &TimedRun::bare));

  std::uint64_t allocations = 0, most = 0;
  int allocatingFrames = 0, mostFrame = 0;
  for (std::size_t i = 0; i < first.allocations.size(); ++i) {
    allocations += first.allocations[i];
    if (first.allocations[i] > 0) ++allocatingFrames;
    if (first.allocations[i] > most) {
      most = first.allocations[i];
      mostFrame = kWarmFrames + 1 + static_cast<int>(i);
    }
  }
  std::printf(
      "allocations per frame of play on the main thread%s: %.2f (goal 0); %d of %d frames allocate, "
      "most %llu (frame %d)\n",
      bench::CountsMalloc() ? " (malloc and new)" : " (operator new only: sanitized build)",
      static_cast<double>(allocations) / std::max(1.0, frames), allocatingFrames, static_cast<int>(frames),
      static_cast<unsigned long long>(most), mostFrame);
  std::printf("  all threads (the audio mixer's included): %.2f per frame\n",
              static_cast<double>(first.allThreads) / std::max(1.0, frames));
  std::printf("  the bare SDL loop drawing the same sprites, main thread: %.2f per frame\n",
              static_cast<double>(first.bareAllocations) / std::max(1.0, frames));
  std::printf("pre-scaled copies hold %.1f MiB of their %.1f MiB budget\n",
              static_cast<double>(first.copyPixels) * 4 / (1024 * 1024),
              static_cast<double>(engine::Texture::BakedPixelBudget()) * 4 / (1024 * 1024));
  std::printf("peak RSS of the replay, 540 x 960: %.1f MiB (goal <= %.0f)\n", small.peakMiB, kRssGoalMiB);
  std::printf("peak RSS of the replay, 1080 x 1920: %.1f MiB (goal <= %.0f)\n", large.peakMiB, kRssLargeGoalMiB);
  std::printf("what the renderer's textures hold at the replay's end, against its peak RSS:\n");
  PrintBreakdown("540 x 960", small);
  PrintBreakdown("1080 x 1920", large);
  std::printf("peak RSS of the executable's demo, loading included, 540 x 960: %.1f MiB (goal <= %.0f)\n",
              ExecutablePeakRssMiB(540, 960), kRssGoalMiB);
  std::printf("peak RSS of the executable's demo, loading included, 1080 x 1920: %.1f MiB (goal <= %.0f)\n",
              ExecutablePeakRssMiB(1080, 1920), kRssExecutableLargeGoalMiB);
  return 0;
}
