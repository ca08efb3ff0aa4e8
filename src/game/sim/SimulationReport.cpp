/*
 * Builds the simulator's printed table in one string: a heading, a statistics block with one row
 * per measure, then totals, redraw bound hits and speed. One pass sums the totals, while `Row`
 * walks the games again for its own measure. A run with no finished games still gives a full
 * table, because the ratios guard against a zero divisor.
 */
#include "game/sim/SimulationReport.h"

#include <cstdio>

#include "engine/base/StopSignals.h"
#include "game/sim/SampleStats.h"

namespace octile {

namespace {
// Cuts the text at 255 characters. The arguments go straight to snprintf, so their types have to
// match the format; hence the casts to unsigned long long for %llu.
std::string Format(const char* format, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

// `field` picks one number from a game; turning it into double lets integer scores and fractional
// seconds share the same statistics.
template <class Field>
std::string Row(const char* name, const std::vector<BalanceSimulator::Game>& games, Field field) {
  std::vector<double> values;
  values.reserve(games.size());
  for (const BalanceSimulator::Game& g : games) values.push_back(static_cast<double>(field(g)));
  const SampleStats s = SampleStats::Of(std::move(values));
  return Format("%-18s %10.1f %10.1f %10.1f %10.1f\n", name, s.mean, s.median, s.p90, s.max);
}

// A zero whole gives 0 instead of a division by zero; 3 of 200 gives 1.5.
double Percent(std::uint64_t part, std::uint64_t whole) {
  return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0;
}
}  // namespace

std::string SimulationReport::Table(const BalanceSimulator::Result& r) {
  const std::vector<BalanceSimulator::Game>& games = r.games;
  std::uint64_t moves = 0, deals = 0, hits = 0, gamesHit = 0;
  double gameSeconds = 0;
  for (const BalanceSimulator::Game& g : games) {
    gameSeconds += g.seconds;
    moves += g.moves;
    deals += g.deals;
    hits += g.boundHits;
    // Adds 1 at most per game: a game with 4 hits adds 4 to `hits` but 1 here.
    gamesHit += g.boundHits > 0;
  }
  std::string out = Format("Octile balance simulation: %zu games, policy %s, seed %llu\n\n", games.size(),
                           DemoChooser::Name(r.policy), static_cast<unsigned long long>(r.seed));
  out += Format("%-18s %10s %10s %10s %10s\n", "per game", "mean", "median", "p90", "max");
  out += Row("score", games, [](const BalanceSimulator::Game& g) { return g.score; });
  out += Row("moves", games, [](const BalanceSimulator::Game& g) { return g.moves; });
  out += Row("length (game s)", games, [](const BalanceSimulator::Game& g) { return g.seconds; });
  out += "\n";
  out += Format("%-18s %llu\n", "games", static_cast<unsigned long long>(games.size()));
  out += Format("%-18s %llu\n", "moves", static_cast<unsigned long long>(moves));
  // The two percentages have different bases: hits are set against deals, games with a hit against
  // games.
  out += Format("%-18s %llu of %llu deals (%.2f %%), in %llu games (%.2f %%)\n", "redraw bound hit",
                static_cast<unsigned long long>(hits), static_cast<unsigned long long>(deals), Percent(hits, deals),
                static_cast<unsigned long long>(gamesHit), Percent(gamesHit, games.size()));
  // Gives 0 when no wall time was measured. 5000 game seconds in 2 wall seconds give 2500.
  const auto perWallSecond = [&r](double value) { return r.wallSeconds > 0 ? value / r.wallSeconds : 0; };
  out +=
      Format("%-18s %zu games in %.2f wall s (%.0f games per wall s, %.0f game s per wall s)\n", "speed", games.size(),
             r.wallSeconds, perWallSecond(static_cast<double>(games.size())), perWallSecond(gameSeconds));
  // Shows the games finished beside the number asked for, which the lines above do not give.
  if (r.interruptedBy != 0)
    out += Format("%-18s by %s after %zu of %llu games\n", "interrupted", engine::StopSignals::Name(r.interruptedBy),
                  games.size(), static_cast<unsigned long long>(r.asked));
  return out;
}

}  // namespace octile
