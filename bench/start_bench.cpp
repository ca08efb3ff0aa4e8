// Start-up: wall time from exec to the first presented frame and to the first deal (a playable
// board), of the game against a bare SDL program that only opens its renderer and presents once,
// in the same run; then the frames of the start in this process, in real time, each timed alone,
// against a bare SDL loop drawing as many sprites. Headless by default; `--window` measures real
// windows (run it under xvfb-run -s "-screen 0 1280x1024x24" on a machine without a display).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/render/Graphics.h"
#include "game/app/GameScenes.h"
#include "game/app/MainObjControl.h"
#include "game/app/StateSnapshot.h"
#include "game/board/ColorControl.h"
#include "support/BareSdlLoop.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// When the program printed its first line, and the first line `done` accepts, in ms from exec.
struct Times {
  double firstLine = -1;
  double accepted = -1;
};

template <class Accept>
Times Launch(const std::vector<std::string>& args, Accept done) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Times times;
  const double start = NowMs();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string pending;
  char buffer[65536];
  while (spawned) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    const double at = NowMs() - start;
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
      if (times.firstLine < 0) times.firstLine = at;
      if (done(pending.substr(0, eol))) {
        times.accepted = at;
        kill(pid, SIGKILL);  // the run's own end is not part of the start
        break;
      }
    }
    if (times.accepted >= 0) break;
  }
  close(out[0]);
  if (spawned) waitpid(pid, nullptr, 0);
  return times;
}

bool Dealt(const nlohmann::json& j) {
  if (!j.is_object() || j.value("scene", "") != "MainScene" || !j.contains("rack")) return false;
  for (const auto& slot : j["rack"])
    if (slot.value("state", "Null") == "Null") return false;
  return true;
}

bool DealtLine(const std::string& line) { return Dealt(nlohmann::json::parse(line, nullptr, false)); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

// The frames of one start, from the loading scene's first to the first deal, as App::Run paces
// them (60 a second, real time), each Step timed alone; then the bare loop's frames drawing what
// the game scene draws.
struct StartFrames {
  std::vector<double> ms;
  std::vector<std::string> scene;  // the active scene after each frame
  double dealMs = -1;              // from the app's creation
  std::vector<double> bare;
};

StartFrames RunStartFrames(bool window) {
  using Clock = std::chrono::steady_clock;
  StartFrames run;
  test::TempFolder data;
  data.Write("prefs.json", R"({"timeplay": 1})");
  const auto created = Clock::now();
  engine::AppConfig c;
  c.video = window ? engine::VideoMode::Window : engine::VideoMode::Headless;
  c.assetDir = OCTILE_ASSET_DIR;
  c.dataDir = data.path();
  engine::App app(c);
  if (!app.ok() || octile::RegisterScenes(app.scenes(), OCTILE_ASSET_DIR)) {
    std::fprintf(stderr, "start_bench: the game does not start\n");
    std::exit(1);
  }
  app.SetStateProvider(octile::FillStateSnapshot);
  app.scenes().Load(octile::kFirstScene);
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  auto last = Clock::now();
  while (run.ms.size() < 3000) {
    const auto start = Clock::now();
    app.Step(std::chrono::duration<float>(start - last).count());
    last = start;
    run.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    run.scene.push_back(app.scenes().active()->name());
    if (Dealt(app.StateSnapshot())) {
      run.dealMs = std::chrono::duration<double, std::milli>(Clock::now() - created).count();
      break;
    }
    std::this_thread::sleep_until(start + period);
  }
  const float cellPx = app.StateSnapshot().at("board").at("cellCenter").at("dx").get<float>();
  bench::BareSdlLoop bare(app.graphics()->renderer(),
                          *octile::MainObjControl::Instant()->colorControl->GetSpriteData(0),
                          app.graphics()->LoadSprite("sprites/particle"), static_cast<int>(std::lround(cellPx)));
  for (int i = 0; i < 120; ++i) run.bare.push_back(bare.Frame(bench::CountLoad(app, cellPx)));
  return run;
}

void PrintStartFrames(const StartFrames& run) {
  const double bareP50 = bench::Percentile(run.bare, 0.5);
  const auto worst = std::max_element(run.ms.begin(), run.ms.end());
  std::printf("frames of the start in this process (real time, 60 a second): %zu frames, first deal %.1f ms after "
              "the app's creation\n",
              run.ms.size(), run.dealMs);
  std::printf("  frame ms: p50 %.2f  worst %.2f (frame %d, %s); bare SDL loop p50 %.2f\n",
              bench::Percentile(run.ms, 0.5), *worst, static_cast<int>(worst - run.ms.begin()) + 1,
              run.scene[static_cast<std::size_t>(worst - run.ms.begin())].c_str(), bareP50);
  std::printf("  worst frame / bare p50: %.2f (goal <= 2)\n", *worst / bareP50);
  std::printf("  frames over 2 x the bare p50:");
  int over = 0;
  for (std::size_t i = 0; i < run.ms.size(); ++i)
    if (run.ms[i] > 2 * bareP50 && over++ < 12) std::printf(" %zu (%s) %.2f;", i + 1, run.scene[i].c_str(), run.ms[i]);
  std::printf(over == 0 ? " none\n" : " %d in all\n", over);
}

}  // namespace

int main(int argc, char** argv) {
  const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
  const int trials = 9;
  if (!window) setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  test::TempFolder work;
  {
    // A state line at the start of every frame from the second on: the first one comes right
    // after the first frame was presented.
    std::ofstream script(work / "script");
    for (int i = 0; i < 3000; ++i) script << "wait 1\nstate -\n";
  }
  const auto any = [](const std::string&) { return true; };
  const std::string logo = std::string(OCTILE_ASSET_DIR) + "/sprites/logo.png";
  std::vector<double> bare, barePicture, first, deal;
  for (int t = 0; t < trials; ++t) {
    const std::string mode = window ? "--window" : "--headless";
    bare.push_back(Launch({BARE_SDL_BINARY, mode}, any).firstLine);
    barePicture.push_back(Launch({BARE_SDL_BINARY, mode, logo}, any).firstLine);
    const std::filesystem::path data = work / ("data" + std::to_string(t));
    std::filesystem::create_directories(data);
    std::ofstream(data / "prefs.json") << R"({"timeplay": 1})";  // a returning player: no tutorial
    std::vector<std::string> args = {OCTILE_BINARY, "--data-dir", data.string(), "--script",
                                     (work / "script").string()};
    if (!window) args.insert(args.end(), {"--headless", "--fixed-dt", "0.0166667"});
    const Times g = Launch(args, DealtLine);
    first.push_back(g.firstLine);
    deal.push_back(g.accepted);
  }
  const double bareMs = Median(bare), pictureMs = Median(barePicture), firstMs = Median(first), dealMs = Median(deal);
  std::printf("start (%s, median of %d)\n", window ? "window" : "headless, --fixed-dt 1/60", trials);
  std::printf("  bare SDL program, exec to first present: %8.1f ms (a clear only)\n", bareMs);
  std::printf("  the same drawing the logo:               %8.1f ms (decoded and drawn once)\n", pictureMs);
  std::printf(
      "  game, exec to first present:             %8.1f ms  ratio %.2f x the clear, %.2f x the logo  (goal: %s)\n",
      firstMs, firstMs / bareMs, firstMs / pictureMs, window ? "<= 1.3 x the bare window" : "<= 50 ms");
  std::printf("  game, exec to first deal:                %8.1f ms  (goal: <= %s)\n", dealMs,
              window ? "600 ms; real time: the bar and the 0.7 s before the deal take their seconds" : "500 ms");
  PrintStartFrames(RunStartFrames(window));
  return 0;
}
