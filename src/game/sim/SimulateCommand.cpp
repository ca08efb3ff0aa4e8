/*
 * Turns the command line into simulator options, runs the games, prints the table and, when a
 * report path was given, writes the histogram there. An interrupted run takes the same path with
 * fewer games, so it still yields both outputs.
 */
#include "game/sim/SimulateCommand.h"

#include <cstdio>
#include <fstream>

#include "engine/base/StopSignals.h"
#include "game/sim/BalanceSimulator.h"
#include "game/sim/ScoreHistogram.h"
#include "game/sim/SimulationReport.h"

namespace octile {

int SimulateCommand::Run(const engine::CommandLine& cl, const std::filesystem::path& assetDir) {
  // Held until `Run` returns; the simulator polls for a received signal between games.
  const engine::StopSignals stopSignals;
  BalanceSimulator::Options options;
  options.assetDir = assetDir;
  options.seed = cl.seed;
  // The result is dereferenced untested, so a non-empty policy name has to be a known one by this
  // point.
  if (!cl.demoPolicy.empty()) options.policy = *DemoChooser::PolicyFromName(cl.demoPolicy);

  const auto progress = [total = cl.simulate](std::uint64_t done, double wall) {
    std::fprintf(stderr, "octile: simulated %llu of %llu games (%.0f s)\n", static_cast<unsigned long long>(done),
                 static_cast<unsigned long long>(total), wall);
  };
  std::fprintf(stderr, "octile: simulating %llu games; Ctrl-C stops it with what ran\n",
               static_cast<unsigned long long>(cl.simulate));
  std::string error;
  const std::optional<BalanceSimulator::Result> result = BalanceSimulator::Run(cl.simulate, options, progress, error);
  if (!result) {
    std::fprintf(stderr, "octile: %s\n", error.c_str());
    return 1;
  }
  std::fputs(SimulationReport::Table(*result).c_str(), stdout);
  // A signal's exit code is kept through the report step, but a report that cannot be written
  // replaces it with 1.
  const int exitCode = result->interruptedBy ? engine::StopSignals::ExitCode(result->interruptedBy) : 0;
  if (cl.report.empty()) return exitCode;

  std::vector<int> scores;
  for (const BalanceSimulator::Game& g : result->games) scores.push_back(g.score);
  const std::string title = "Scores of " + std::to_string(scores.size()) + " games, " +
                            DemoChooser::Name(result->policy) + ", seed " + std::to_string(result->seed);
  std::ofstream out(cl.report, std::ios::binary);
  out << ScoreHistogram::Svg(scores, title);
  // Closing flushes the buffered text, so the test below catches a failed open, a failed write and
  // a failure that shows only at the flush.
  out.close();
  if (!out) {
    std::fprintf(stderr, "octile: the report could not be written to %s\n", cl.report.c_str());
    return 1;
  }
  std::printf("%-18s %s\n", "histogram", cl.report.c_str());
  return exitCode;
}

}  // namespace octile
