/*
 * Reads the argument list once from left to right, writing each option into the result as it is
 * recognised and returning a message at the first one that is unknown or has a bad value. Options
 * that take a value move the loop's index past it, so the value isn't read again as an option.
 * Rules between options are checked once the whole list is read, so the order they are given in
 * doesn't matter. After an error the result still holds whatever was read before it.
 */
#include "engine/app/CommandLine.h"

#include <cctype>
#include <cmath>

#include "engine/base/ParseNumber.h"
#include "engine/base/Quote.h"

namespace engine {

namespace {
// Splits at the first lower-case x: "540x960" gives 540 and 960, both within 64 to 8192. The
// numbers go straight into the caller's w and h, so a size refused for its range can already have
// changed them.
bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 &&
         h <= 8192;
}
// Both limits are inclusive: exactly this many games, or seconds, is still accepted.
constexpr std::uint64_t kMaxGames = 10'000'000;
constexpr double kMaxSoak = 1e9;

// The next argument when it is this option's value rather than another option (a number may be
// negative, so "-5" is a value to refuse, not an option).
bool OptionalValue(const std::vector<std::string>& args, std::size_t& i, std::string& v) {
  if (i + 1 >= args.size()) return false;
  const std::string& next = args[i + 1];
  // A lone "-" counts as a value, and so does "-5"; "-h" and "--log" are options. The cast matters
  // because isdigit is undefined for negative char values.
  const bool option = next.size() > 1 && next[0] == '-' && !std::isdigit(static_cast<unsigned char>(next[1]));
  if (option) return false;
  // Moves the caller's index only when a value is taken; otherwise the argument stays for the loop
  // to read as an option.
  v = args[++i];
  return true;
}

// Options that only mean something together, or that contradict each other.
std::optional<std::string> CheckCombination(const CommandLine& cl) {
  // Zero games and an empty string stand for "not given" here, which works because Parse refuses
  // both as values. The soak is an optional, so its presence is what counts.
  const bool selfPlaying = cl.demo || cl.simulate > 0 || cl.soak;
  if (cl.simulate > 0 && cl.soak) return "--simulate and --soak are separate runs: give one of them";
  if (!cl.report.empty() && cl.simulate == 0) return "--report goes with --simulate";
  if (!cl.demoPolicy.empty() && !selfPlaying) return "--demo-policy goes with --demo, --simulate or --soak";
  if ((cl.simulate > 0 || cl.soak) && (!cl.script.empty() || !cl.screenshot.empty() || cl.frames > 0))
    return "--simulate and --soak run by themselves: no --script, --screenshot or --frames";
  if (cl.noRender && !cl.screenshot.empty()) return "--screenshot needs drawing: not with --no-render";
  return std::nullopt;
}
}  // namespace

// The defaults and choices quoted here are plain text: a change to the fields' defaults or to
// Parse has to be repeated by hand.
std::string CommandLine::Usage() {
  return "Usage: octile [options]\n"
         "  --headless            run without a window (dummy video and audio, software renderer)\n"
         "  --size WxH            window or frame size in pixels (default 540x960)\n"
         "  --fullscreen          start in full screen (F11 toggles)\n"
         "  --fixed-dt SECONDS    every frame lasts exactly this long (reproducible runs)\n"
         "  --frames N            stop after N frames\n"
         "  --screenshot PATH     save the last frame as PNG\n"
         "  --script FILE         drive the run by script; - reads standard input as the run goes\n"
         "  --seed N              seed of the random generator (default: the clock)\n"
         "  --data-dir DIR        folder of the preference store (default: the per-user data folder)\n"
         "  --assets DIR          folder of the game's assets\n"
         "  --ads default|test    default: no ad network, no ad ever shows; test: every ad fills, as a\n"
         "                        test card and banner strip\n"
         "  --games local|fail    local: the OS user signs in, scores go to a local leaderboard;\n"
         "                        fail: sign-in and score reports fail, analytics unavailable\n"
         "  --log                 echo the debug log to standard output\n"
         "  --debug               show the debug overlays (F3 toggles them)\n"
         "  --no-render           no window, no drawing, no audio device (the game runs as headless)\n"
         "  --demo [SCALE]        the game plays by itself, SCALE times as fast (default: the scene data's)\n"
         "  --demo-policy NAME    the self-player's move: first-fit (the demo's) or greedy (most lines)\n"
         "  --simulate N          plays N whole games by itself without drawing, as fast as it can, and\n"
         "                        prints their scores, moves and lengths (a balance check)\n"
         "  --report FILE         with --simulate: an SVG histogram of the scores\n"
         "  --soak SECONDS        the demo plays this many game seconds headless, checking the board\n"
         "                        after every move and sampling memory; ends with a summary\n"
         "  --help                this text\n";
}

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, unlike OptionalValue: "--script -" needs
    // that, and "--screenshot --log" therefore names a file "--log". It fails only at the end of
    // the list.
    auto value = [&](std::string& v) -> bool {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the list still returns its error.
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;
    } else if (a == "--log") {
      out.log = true;
    } else if (a == "--debug") {
      out.debug = true;
    } else if (a == "--size") {
      if (!value(v) || !ParseSize(v, out.width, out.height))
        return "--size wants WIDTHxHEIGHT in pixels, each 64 to 8192 (e.g. 540x960)";
    } else if (a == "--fixed-dt") {
      // Parsed into a local first, so the optional stays unset unless the value passes. NaN
      // compares false with both bounds, so only isfinite stops it.
      float dt = 0;
      if (!value(v) || !ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0 || dt > 1)
        return "--fixed-dt wants seconds above 0 and at most 1 (e.g. 0.0166667)";
      out.fixedDt = dt;
    } else if (a == "--frames") {
      // Zero is refused because the field uses it for "run until quit".
      if (!value(v) || !ParseNumber(v, out.frames) || out.frames == 0)
        return "--frames wants a whole number of frames above 0";
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return "--screenshot wants a file path";
      out.screenshot = v;
    } else if (a == "--script") {
      if (!value(v) || v.empty()) return "--script wants a file path, or - for standard input";
      out.script = v;
    } else if (a == "--seed") {
      // Any number that parses will do, 0 included: the optional tells a given seed from none.
      std::uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return "--seed wants a whole number";
      out.seed = seed;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return "--data-dir wants a folder";
      out.dataDir = v;
    } else if (a == "--assets") {
      if (!value(v) || v.empty()) return "--assets wants a folder";
      out.assetDir = v;
    } else if (a == "--ads") {
      if (!value(v) || (v != "default" && v != "test")) return "--ads wants default or test";
      // The value is one of the two names by now, so anything but "test" is "default".
      out.ads = v == "test" ? AdProvider::Test : AdProvider::None;
    } else if (a == "--games") {
      if (!value(v) || (v != "local" && v != "fail")) return "--games wants local or fail";
      out.games = v == "fail" ? GamesProvider::Failing : GamesProvider::Local;
    } else if (a == "--no-render") {
      out.noRender = true;
    } else if (a == "--demo") {
      out.demo = true;
      // Without a value the scale stays unset and the scene data's applies. "--demo --log" leaves
      // --log for the next turn, "--demo 4" takes the 4, and "--demo fast" takes "fast" and is
      // refused below.
      if (!OptionalValue(args, i, v)) continue;
      int scale = 0;
      if (!ParseNumber(v, scale) || scale < 1 || scale > kMaxDemoTimeScale)
        return "--demo takes a whole time scale from 1 to " + std::to_string(kMaxDemoTimeScale) + " (e.g. --demo 4)";
      out.demoTimeScale = scale;
    } else if (a == "--demo-policy") {
      if (!value(v) || (v != "first-fit" && v != "greedy")) return "--demo-policy wants first-fit or greedy";
      out.demoPolicy = v;
    } else if (a == "--simulate") {
      if (!value(v) || !ParseNumber(v, out.simulate) || out.simulate == 0 || out.simulate > kMaxGames)
        return "--simulate wants a number of games from 1 to " + std::to_string(kMaxGames);
    } else if (a == "--report") {
      if (!value(v) || v.empty()) return "--report wants a file path";
      out.report = v;
    } else if (a == "--soak") {
      double seconds = 0;
      if (!value(v) || !ParseNumber(v, seconds) || !std::isfinite(seconds) || seconds <= 0 || seconds > kMaxSoak)
        return "--soak wants game seconds above 0 (e.g. 3600)";
      out.soak = seconds;
    } else {
      return "unknown option " + Quote(a) + " (see --help)";
    }
  }
  // Runs last so that "--report a.svg --simulate 5" passes just like the reverse order.
  return CheckCombination(out);
}

}  // namespace engine
