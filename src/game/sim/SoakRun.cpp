/*
 * Plays the demo in a host until the game clock reaches the requested length, then prints a
 * summary and turns it into an exit code. Run steps the host one frame at a time; between frames
 * it samples resident memory and writes progress to standard error. The host's watch gathers
 * games, moves, refused drops and faults, and Run copies these into the Summary once the loop
 * ends. Text then formats that Summary for standard output.
 */
#include "game/sim/SoakRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/platform/ProcessMemory.h"
#include "game/sim/DemoHost.h"

namespace octile {

namespace {
constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kProgressEvery = 0.1;  // of the length

// Formats through a fixed buffer, so a result longer than 511 characters is cut. Fault texts are
// appended outside it and keep their full length.
std::string Format(const char* format, auto... values) {
  char line[512];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

double MiB(std::uint64_t bytes) { return static_cast<double>(bytes) / kMiB; }
}  // namespace

std::string SoakRun::Summary::Text() const {
  std::string out =
      Format("Octile soak: %.0f game s at time scale %d (%llu frames) in %.1f wall s, seed %llu\n", gameSeconds,
             timeScale, static_cast<unsigned long long>(frames), wallSeconds, static_cast<unsigned long long>(seed));
  out += Format("games finished %llu, moves %llu, refused drops %llu, faults %llu\n",
                static_cast<unsigned long long>(games), static_cast<unsigned long long>(moves),
                static_cast<unsigned long long>(refused), static_cast<unsigned long long>(faultCount));
  for (const std::string& f : faults) out += "  fault at " + f + "\n";
  if (!samples.empty()) {
    // Yields iterators into samples, so the list must not be empty when they are read.
    const auto [lo, hi] = std::minmax_element(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) {
      return a.residentBytes < b.residentBytes;
    });
    // The first half warms pools and caches; growth after it is what a leak would show.
    const Sample& half = samples[samples.size() / 2];
    const double growth = MiB(samples.back().residentBytes) - MiB(half.residentBytes);
    out += Format(
        "resident MiB: first %.1f, min %.1f, max %.1f, last %.1f (%zu samples); peak %.1f; "
        "second half %+.1f\n",
        MiB(samples.front().residentBytes), MiB(lo->residentBytes), MiB(hi->residentBytes),
        MiB(samples.back().residentBytes), samples.size(), MiB(peakResidentBytes), growth);
  }
  out += clean() ? "result: clean\n" : "result: FAILED\n";
  return out;
}

// Needs cl.soak to hold a value.
int SoakRun::Run(const engine::CommandLine& cl, const std::filesystem::path& assetDir) {
  engine::Log::SetToStderr(false);  // standard error carries the progress; --log still echoes the log
  using Clock = std::chrono::steady_clock;
  // Taken before the host starts, so the wall time includes loading.
  const auto start = Clock::now();
  DemoHost::Options options;
  options.video = cl.noRender ? engine::VideoMode::None : engine::VideoMode::Headless;
  options.assetDir = assetDir;
  options.seed = cl.seed;
  if (cl.fixedDt) options.frameTime = *cl.fixedDt;
  options.timeScale = cl.demoTimeScale;
  if (!cl.demoPolicy.empty()) options.policy = *DemoChooser::PolicyFromName(cl.demoPolicy);
  std::string error;
  std::unique_ptr<DemoHost> host = DemoHost::Start(options, error);
  if (!host) {
    std::fprintf(stderr, "octile: %s\n", error.c_str());
    return 1;
  }

  const double length = *cl.soak;
  Summary summary;
  summary.seed = engine::Random::seed();
  // A due time of 0 makes the first frame take a sample. For a length of 600, progress is due at
  // 60, 120 and so on.
  double nextSample = 0, nextProgress = length * kProgressEvery;
  const DemoWatch& watch = host->watch();
  while (engine::Time::timeAsDouble() < length) {
    host->Step();
    ++summary.frames;
    const double now = engine::Time::timeAsDouble();
    if (now >= nextSample) {
      summary.samples.push_back({now, engine::ProcessMemory::ResidentBytes()});
      // Advances from the due time rather than from now, so a late frame does not shift later
      // samples.
      nextSample += kSampleEvery;
    }
    if (now >= nextProgress) {
      std::fprintf(stderr, "octile: soak at %.0f of %.0f game s, %zu games, %llu faults\n", now, length,
                   watch.games().size(), static_cast<unsigned long long>(watch.faultCount()));
      nextProgress += length * kProgressEvery;
    }
  }
  // Can pass the length by part of a frame, because the loop tests the clock before it steps.
  summary.gameSeconds = engine::Time::timeAsDouble();
  summary.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  summary.timeScale = static_cast<int>(engine::Time::timeScale());
  summary.games = watch.games().size();
  summary.moves = watch.moves();
  summary.refused = watch.refused();
  summary.faults = watch.faults();
  summary.faultCount = watch.faultCount();
  // Asked of the process, so it can exceed the largest sample.
  summary.peakResidentBytes = engine::ProcessMemory::PeakResidentBytes();
  std::fputs(summary.Text().c_str(), stdout);
  return summary.clean() ? 0 : 1;
}

}  // namespace octile
