// The executable's options, parsed without side effects so that every error is testable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Services.h"

namespace engine {

struct CommandLine {
  bool help = false;
  bool headless = false;
  bool fullscreen = false;
  bool log = false;
  bool debug = false;
  int width = 540;
  int height = 960;
  std::optional<float> fixedDt;
  std::uint64_t frames = 0;  // 0: until quit
  std::string screenshot;
  std::string script;  // a file, or "-" for standard input
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  std::string assetDir;
  AdProvider ads = AdProvider::None;
  GamesProvider games = GamesProvider::Local;
  bool noRender = false;             // no window, no drawing, no audio device; the game runs as headless
  bool demo = false;                 // the game plays by itself
  std::optional<int> demoTimeScale;  // else the scene data's
  std::string demoPolicy;            // "first-fit" or "greedy"; empty: first fit
  std::uint64_t simulate = 0;        // whole games for the balance simulator; 0: no simulation
  std::string report;                // the simulator's score histogram (SVG)
  std::optional<double> soak;        // game seconds of demo play, checked after every move

  // Fills `out`, or returns the message for the user (exit code 2). An option's value is the
  // next argument, or follows '=' (`--data-dir=DIR`); a value that starts with '-' and is no
  // number goes only that way. An option given twice is an error.
  static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
  static constexpr int kMaxDemoTimeScale = 100;
  // The --help text: one line (or a few) per option, from the same table Parse reads; the
  // epilogue (the keys, say) follows after an empty line.
  static std::string Usage(std::string_view epilogue = {});
};

}  // namespace engine
