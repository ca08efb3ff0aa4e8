// Line-clear bursts: 15 emitters of 12 particles (a row and a column cleared at once), replayed
// every second, simulated alone and drawn on a 1080 x 1920 headless frame with the particle
// sprite; reports the heap allocations per frame once warm (none are expected).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/AllocationCounter.h"

namespace {

// The warm-up is a whole number of replay periods (120 = 2 * 60), so the first measured step is
// frame 120, which replays the bursts again.
constexpr int kBursts = 15, kParticles = 12, kReplayFrames = 60, kWarmFrames = 2 * kReplayFrames;
constexpr float kDt = 1.0f / 60;

// The longest life, 0.8 s, is 48 frames at kDt, less than the 60 between replays, so raising it
// past 1 s would make successive bursts overlap.
engine::ParticleEmitter::Settings Burst() {
  engine::ParticleEmitter::Settings s;
  s.burstCount = kParticles;
  s.lifetimeMin = 0.4f;
  s.lifetimeMax = 0.8f;
  s.speedMin = 2;
  s.speedMax = 5;
  s.gravity = 9;
  s.sizeMin = 0.2f;
  s.sizeMax = 0.4f;
  return s;
}

void RunFrames(benchmark::State& state, engine::App& app, std::vector<engine::ParticleEmitter*>& emitters) {
  std::uint64_t frame = 0;
  // The frame count is captured by reference and runs on from the warm-up into the timed loop,
  // keeping the replay rhythm unbroken.
  auto step = [&] {
    if (frame++ % kReplayFrames == 0)
      for (auto* e : emitters) e->Play();
    app.Step(kDt);
  };
  for (int i = 0; i < kWarmFrames; ++i) step();
  // Read only after the warm-up, so allocations made by the first two replays stay out of the
  // average.
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) step();
  state.counters["allocs/frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

std::vector<engine::ParticleEmitter*> BuildScene(engine::App& app, const engine::Sprite* sprite) {
  std::vector<engine::ParticleEmitter*> emitters;
  // The builder holds references to this function's local vector and parameter, so it must not run
  // again after the return.
  app.scenes().Register("Bursts", [&](engine::Scene& s) {
    auto* cam = s.CreateObject("cam")->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(8);
    for (int i = 0; i < kBursts; ++i) {
      auto* e = s.CreateObject("burst")->AddComponent<engine::ParticleEmitter>(Burst());
      e->SetSprite(sprite);
      e->SetStartColor(engine::Color(0.9f, 0.4f, 0.2f));
      // Emitters 0 to 7 form the row, x from -3.5 to 3.5; 8 to 14 form the column, y from -3.5 to
      // 2.5.
      e->transform().SetPosition(i < 8 ? engine::Vector3(i - 3.5f, 0, 0) : engine::Vector3(0, i - 11.5f, 0));
      emitters.push_back(e);
    }
  });
  app.scenes().Load("Bursts");
  return emitters;
}

void BM_ParticlesSimulate(benchmark::State& state) {
  engine::AppConfig c;
  c.dataDir = "/tmp";
  engine::App app(c);
  auto emitters = BuildScene(app, nullptr);
  RunFrames(state, app, emitters);
}
BENCHMARK(BM_ParticlesSimulate);

void BM_ParticlesDraw(benchmark::State& state) {
  engine::AppConfig c;
  c.video = engine::VideoMode::Headless;
  c.width = 1080;
  c.height = 1920;
  c.dataDir = "/tmp";
  c.assetDir = OCTILE_ASSET_DIR;
  c.audio = false;
  engine::App app(c);
  // The sprite comes from this app's graphics, so the app is created first.
  auto emitters = BuildScene(app, &app.graphics()->LoadSprite("sprites/particle"));
  RunFrames(state, app, emitters);
}
BENCHMARK(BM_ParticlesDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
