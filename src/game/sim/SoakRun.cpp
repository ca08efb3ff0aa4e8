/*
 * Runs the demo scene frame by frame until the asked game time has passed or a stop signal
 * arrives, then prints a summary and returns an exit code. `DemoHost` steps the scene, its watch
 * gathers games and faults, and the loop itself adds resident memory samples at intervals of game
 * time. The watch's totals are copied into the summary only after the loop, so the text describes
 * the state at the end.
 */
#include "game/sim/SoakRun.h"

#include <chrono>
#include <cstdio>

#include "engine/base/Random.h"
#include "engine/base/StopSignals.h"
#include "engine/base/Time.h"
#include "engine/platform/ProcessMemory.h"
#include "game/sim/DemoHost.h"

namespace octile {

namespace {
constexpr double kMiB = 1024.0 * 1024.0;
// A fraction, not seconds: a soak of 3600 game seconds reports about every 360.
constexpr double kProgressEvery = 0.1;  // of the length

// Text past 511 characters is cut off, so the longer summary is put together from several calls.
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
  // The stored text begins with its game time, so a line reads like "fault at 12.00 s: row 3 is
  // full after a move".
  for (const std::string& f : faults) out += "  fault at " + f + "\n";
  if (memory.count() > 0) {
    out += Format("resident MiB: first %.1f, min %.1f, max %.1f, last %.1f (%llu samples); peak %.1f",
                  MiB(memory.first()), MiB(memory.least()), MiB(memory.most()), MiB(memory.last()),
                  static_cast<unsigned long long>(memory.count()), MiB(peakResidentBytes));
    // Growth can be negative, so it stays a signed double and is divided here instead of passing
    // through `MiB`, which takes unsigned bytes. The format prints the sign either way.
    out += memory.reachedSecondHalf() ? Format("; second half %+.1f\n", memory.secondHalfGrowth() / kMiB) : "\n";
  }
  if (interruptedBy != 0)
    out += Format("interrupted by %s at %.0f of %.0f game s\n", engine::StopSignals::Name(interruptedBy), gameSeconds,
                  length);
  out += clean() ? "result: clean\n" : "result: FAILED\n";
  return out;
}

int SoakRun::Run(const engine::CommandLine& cl, const std::filesystem::path& assetDir) {
  using Clock = std::chrono::steady_clock;
  // Taken before the app starts, so the wall time in the summary includes start-up.
  const auto start = Clock::now();
  const engine::StopSignals stopSignals;  // before the app: SDL then leaves the two signals to us
  DemoHost::Options options;
  options.video = cl.noRender ? engine::VideoMode::None : engine::VideoMode::Headless;
  options.assetDir = assetDir;
  options.seed = cl.seed;
  // Without a fixed step on the command line, the host's default of 1/60 s stays.
  if (cl.fixedDt) options.frameTime = *cl.fixedDt;
  options.timeScale = cl.demoTimeScale;
  if (!cl.demoPolicy.empty()) options.policy = *DemoChooser::PolicyFromName(cl.demoPolicy);
  std::string error;
  std::unique_ptr<DemoHost> host = DemoHost::Start(options, error);
  if (!host) {
    std::fprintf(stderr, "octile: %s\n", error.c_str());
    return 1;
  }

  // Dereferenced untested: the caller has to come here only when a soak length was given.
  const double length = *cl.soak;
  Summary summary(length);
  // Read from the generator after the host has started, because the command line may have given no
  // seed.
  summary.seed = engine::Random::seed();
  // The first sample is due at 0, so the first frame takes one; the first progress line waits for
  // a tenth of the length.
  double nextSample = 0, nextProgress = length * kProgressEvery;
  DemoWatch& watch = host->watch();
  watch.KeepGames(false);  // counted, not recorded: the run's own memory stays flat
  std::fprintf(stderr, "octile: soak of %.0f game s, seed %llu; Ctrl-C stops it with a summary\n", length,
               static_cast<unsigned long long>(summary.seed));
  // Both conditions are checked between frames, so a frame once begun is completed and the final
  // time can pass `length` slightly.
  while (engine::Time::timeAsDouble() < length && engine::StopSignals::Received() == 0) {
    host->Step();
    ++summary.frames;
    const double now = engine::Time::timeAsDouble();
    if (now >= nextSample) {
      summary.memory.Add(now, engine::ProcessMemory::ResidentBytes());
      // Advances from the due time, not from `now`, so late frames do not push later samples back.
      // One frame takes one sample at most, even if it spans several intervals.
      nextSample += kSampleEvery;
    }
    if (now >= nextProgress) {
      std::fprintf(stderr, "octile: soak at %.0f of %.0f game s, %llu games, %llu faults\n", now, length,
                   static_cast<unsigned long long>(watch.gamesFinished()),
                   static_cast<unsigned long long>(watch.faultCount()));
      nextProgress += length * kProgressEvery;
    }
  }
  summary.gameSeconds = engine::Time::timeAsDouble();
  // A run stopped before its first frame still says what the process holds.
  if (summary.memory.count() == 0) summary.memory.Add(summary.gameSeconds, engine::ProcessMemory::ResidentBytes());
  summary.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Asked of the engine because the option may be empty, in which case the scene data sets the
  // scale.
  summary.timeScale = static_cast<int>(engine::Time::timeScale());
  summary.games = watch.gamesFinished();
  summary.moves = watch.moves();
  summary.refused = watch.refused();
  summary.faults = watch.faults();
  summary.faultCount = watch.faultCount();
  summary.peakResidentBytes = engine::ProcessMemory::PeakResidentBytes();
  // Read again after the loop, so a signal that came during the last frame also marks the run as
  // interrupted.
  summary.interruptedBy = engine::StopSignals::Received();
  std::fputs(summary.Text().c_str(), stdout);
  // An interruption decides the exit code before faults do; the faults are still in the printed
  // summary.
  if (summary.interruptedBy != 0) return engine::StopSignals::ExitCode(summary.interruptedBy);
  return summary.clean() ? 0 : 1;
}

}  // namespace octile
