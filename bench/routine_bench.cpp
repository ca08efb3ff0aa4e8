// The routine scheduler under load: thousands of live routines stepped once a frame, with the
// cost per routine and the heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/AllocationCounter.h"
#include "support/TempFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 120;

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame();
}

// Waits of 0.5 s to 2 s: at 60 frames a second about one routine in 70 resumes in a frame.
engine::Routine Waiting(float seconds) {
  for (;;) co_await engine::WaitSeconds(seconds);
}

engine::Routine Make(bool waits, int i) {
  return waits ? Waiting(0.5f + 0.015f * static_cast<float>(i % 100)) : EveryFrame();
}

// `allocations`: counted over the timed frames, before the counters themselves allocate.
void Report(benchmark::State& state, int routines, std::uint64_t allocations) {
  state.counters["per_routine"] =
      benchmark::Counter(routines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The scheduler alone: Time advances and every routine whose wait is over steps.
void BM_SchedulerStep(benchmark::State& state) {
  const int routines = static_cast<int>(state.range(0));
  const bool waits = state.range(1) != 0;
  engine::Time::Reset();
  engine::RoutineScheduler scheduler;
  for (int i = 0; i < routines; ++i) scheduler.Start(nullptr, Make(waits, i));
  const auto frame = [&] {
    engine::Time::BeginFrame(kFrame, kFrame);
    scheduler.Step(engine::Time::frameCount());
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) frame();
  Report(state, routines, bench::Allocations() - before);
}
BENCHMARK(BM_SchedulerStep)->ArgNames({"routines", "waits"})->Args({10000, 0})->Args({10000, 1})->Args({1000, 0});

class Owner : public engine::ComponentT<Owner> {};

// A whole App frame (no video) whose scene holds one object owning every routine.
void BM_AppFrame(benchmark::State& state) {
  const int routines = static_cast<int>(state.range(0));
  const bool waits = state.range(1) != 0;
  const test::TempFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::AppConfig config;
  config.dataDir = folder.path();
  engine::App app(config);
  Owner* owner = nullptr;
  app.scenes().Register("Bench", [&](engine::Scene& s) { owner = s.CreateObject("Owner")->AddComponent<Owner>(); });
  app.scenes().Load("Bench");
  for (int i = 0; i < routines; ++i) owner->StartRoutine(Make(waits, i));
  for (int i = 0; i < kWarmUpFrames; ++i) app.Step(kFrame);
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) app.Step(kFrame);
  Report(state, routines, bench::Allocations() - before);
}
BENCHMARK(BM_AppFrame)->ArgNames({"routines", "waits"})->Args({10000, 0})->Args({10000, 1});

}  // namespace

BENCHMARK_MAIN();
