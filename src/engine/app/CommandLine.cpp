/*
 * Turns the argument list into a CommandLine by way of one table, kOptions, whose rows hold an
 * option's name, value kind, range, help text and store function. Parse goes through the arguments
 * from left to right with ParseOne, which finds the row, reads the value and stores it;
 * CheckCombination then judges the result as a whole. Errors travel back as text, and an empty
 * optional means success. Usage prints the same table, so a new row is parsed and documented at
 * once.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <variant>

#include "engine/base/FixedNumber.h"
#include "engine/base/ParseNumber.h"
#include "engine/base/Quote.h"
#include "engine/base/Screen.h"

namespace engine {

namespace {

// What an option's value is; the row's range bounds Whole, Seconds and each side of Size.
enum class ValueKind { None, Text, Whole, OptionalWhole, Seconds, Size, Choice };

// Holds both sides of a --size value; Read has checked each against the row's range before a store
// function sees it.
struct SizeValue {
  int width = 0, height = 0;
};
using Value = std::variant<std::monostate, std::string, std::uint64_t, double, SizeValue>;
using Store = void (*)(CommandLine&, const Value&);

// Infinity stands for "no upper limit": InRange lets every finite value pass it, and WantsMessage
// leaves the upper end out of its text.
constexpr double kNoMax = std::numeric_limits<double>::infinity();

// One option: parsing, its error message and its help line all come from here.
struct Option {
  std::string_view name;
  // Decides how ParseOne looks for a value and which alternative of Value the store function
  // receives.
  ValueKind kind;
  std::string_view placeholder;  // the value as the help shows it
  std::string_view wants;        // the value as an error names it: "a whole number of frames"
  double min = 0, max = kNoMax;  // inclusive
  std::string_view choices;      // Choice: the words, split by '|'
  std::string_view example;      // shown after a range, e.g. "540x960"
  std::string_view help;         // '\n' continues it on the next line
  // Gets std::monostate for a None option and for an OptionalWhole given without a number. The
  // lambdas capture nothing, so they convert to this plain pointer and the table can be constexpr.
  Store store;
};

// std::get throws when the variant holds another type, so a store function must ask for what Read
// makes of its row's kind: a string for Text and Choice, std::uint64_t for the whole numbers,
// double for Seconds, SizeValue for Size.
template <class T>
const T& As(const Value& v) {
  return std::get<T>(v);
}

// The lines of --help, in order.
constexpr std::array kOptions = {
    Option{"--headless", ValueKind::None, "", "", 0, kNoMax, "", "",
           "run without a window (dummy video and audio, software renderer)",
           [](CommandLine& c, const Value&) { c.headless = true; }},
    Option{"--size", ValueKind::Size, "WxH", "WIDTHxHEIGHT in pixels", 64, Screen::kMaxSide, "", "540x960",
           "window or frame size in pixels (default 540x960)",
           [](CommandLine& c, const Value& v) {
             c.width = As<SizeValue>(v).width;
             c.height = As<SizeValue>(v).height;
           }},
    Option{"--fullscreen", ValueKind::None, "", "", 0, kNoMax, "", "", "start in full screen (F11 toggles)",
           [](CommandLine& c, const Value&) { c.fullscreen = true; }},
    Option{"--fixed-dt", ValueKind::Seconds, "SECONDS", "seconds", 0.001, 1, "", "0.0166667",
           "every frame lasts exactly this long (reproducible runs)",
           [](CommandLine& c, const Value& v) { c.fixedDt = static_cast<float>(As<double>(v)); }},
    Option{"--frames", ValueKind::Whole, "N", "a whole number of frames", 1, kNoMax, "", "", "stop after N frames",
           [](CommandLine& c, const Value& v) { c.frames = As<std::uint64_t>(v); }},
    Option{"--screenshot", ValueKind::Text, "PATH", "a file path", 0, kNoMax, "", "", "save the last frame as PNG",
           [](CommandLine& c, const Value& v) { c.screenshot = As<std::string>(v); }},
    Option{"--script", ValueKind::Text, "FILE", "a file path, or - for standard input", 0, kNoMax, "", "",
           "drive the run by script; - reads standard input as the run goes\n"
           "(its end ends the run)",
           [](CommandLine& c, const Value& v) { c.script = As<std::string>(v); }},
    Option{"--seed", ValueKind::Whole, "N", "a whole number", 0, kNoMax, "", "",
           "seed of the random generator (default: the clock)",
           [](CommandLine& c, const Value& v) { c.seed = As<std::uint64_t>(v); }},
    Option{"--data-dir", ValueKind::Text, "DIR", "a folder", 0, kNoMax, "", "",
           "folder of the preference store (default: the per-user data folder)",
           [](CommandLine& c, const Value& v) { c.dataDir = As<std::string>(v); }},
    Option{"--assets", ValueKind::Text, "DIR", "a folder", 0, kNoMax, "", "", "folder of the game's assets",
           [](CommandLine& c, const Value& v) { c.assetDir = As<std::string>(v); }},
    Option{"--ads", ValueKind::Choice, "default|test", "", 0, kNoMax, "default|test", "",
           "default: no ad network, no ad ever shows; test: every ad fills, as a\n"
           "test card and banner strip",
           [](CommandLine& c, const Value& v) {
             // Read lets only the listed words through, so whatever is not "test" here is
             // "default".
             c.ads = As<std::string>(v) == "test" ? AdProvider::Test : AdProvider::None;
           }},
    Option{"--games", ValueKind::Choice, "local|fail", "", 0, kNoMax, "local|fail", "",
           "local: the OS user signs in, scores go to a local leaderboard;\n"
           "fail: sign-in and score reports fail, analytics unavailable",
           [](CommandLine& c, const Value& v) {
             c.games = As<std::string>(v) == "fail" ? GamesProvider::Failing : GamesProvider::Local;
           }},
    Option{"--log", ValueKind::None, "", "", 0, kNoMax, "", "", "echo the debug log to standard output",
           [](CommandLine& c, const Value&) { c.log = true; }},
    Option{"--debug", ValueKind::None, "", "", 0, kNoMax, "", "", "show the debug overlays (F3 toggles them)",
           [](CommandLine& c, const Value&) { c.debug = true; }},
    Option{"--no-render", ValueKind::None, "", "", 0, kNoMax, "", "",
           "no window, no drawing, no audio device (the game runs as headless)",
           [](CommandLine& c, const Value&) { c.noRender = true; }},
    Option{"--demo", ValueKind::OptionalWhole, "[SCALE]", "a whole time scale", 1, CommandLine::kMaxDemoTimeScale, "",
           "4", "the game plays by itself, SCALE times as fast (default: the scene data's)",
           [](CommandLine& c, const Value& v) {
             // A bare --demo arrives as std::monostate and leaves demoTimeScale as it was. The
             // row's maximum bounds the number before the cast to int.
             c.demo = true;
             if (std::holds_alternative<std::uint64_t>(v)) c.demoTimeScale = static_cast<int>(As<std::uint64_t>(v));
           }},
    Option{"--demo-policy", ValueKind::Choice, "NAME", "", 0, kNoMax, "first-fit|greedy", "",
           "the self-player's move: first-fit (the demo's) or greedy (most lines)",
           [](CommandLine& c, const Value& v) { c.demoPolicy = As<std::string>(v); }},
    Option{"--simulate", ValueKind::Whole, "N", "a number of games", 1, 10'000'000, "", "",
           "plays N whole games on the rules alone, as fast as it can, and\n"
           "prints their scores, moves and lengths (a balance check)",
           [](CommandLine& c, const Value& v) { c.simulate = As<std::uint64_t>(v); }},
    Option{"--report", ValueKind::Text, "FILE", "a file path", 0, kNoMax, "", "",
           "with --simulate: an SVG histogram of the scores",
           [](CommandLine& c, const Value& v) { c.report = As<std::string>(v); }},
    Option{"--soak", ValueKind::Seconds, "SECONDS", "game seconds", 0.001, 1e9, "", "3600",
           "the demo plays this many game seconds headless, checking the board\n"
           "after every move and sampling memory; ends with a summary",
           [](CommandLine& c, const Value& v) { c.soak = As<double>(v); }},
    Option{"--help", ValueKind::None, "", "", 0, kNoMax, "", "", "this text",
           [](CommandLine& c, const Value&) { c.help = true; }},
};

constexpr std::size_t kHelpColumn = 24;  // where the help lines start

// A number as a person writes it: 0.001, 8192, 1000000000.
std::string Shown(double v) { return FixedNumber(v); }

// Splits at the last bar: "local|fail" becomes "local or fail". The list needs at least one bar;
// without it npos + 1 wraps to 0 and the single word would be named twice.
std::string Words(std::string_view choices) {
  const std::size_t bar = choices.rfind('|');
  std::string words(choices.substr(0, bar));
  for (char& c : words)
    if (c == '|') c = ',';
  return words + " or " + std::string(choices.substr(bar + 1));
}

// "--frames wants a whole number of frames from 1", "--size wants ... each 64 to 8192 (e.g. 540x960)".
std::string WantsMessage(const Option& o) {
  std::string message = std::string(o.name) + " wants ";
  // Choice rows leave `wants` empty, since the words themselves are the message: "--games wants
  // local or fail".
  if (o.kind == ValueKind::Choice) return message + Words(o.choices);
  message += o.wants;
  if (o.kind == ValueKind::Whole || o.kind == ValueKind::OptionalWhole || o.kind == ValueKind::Seconds) {
    // A minimum of 0 without a maximum goes unsaid: --seed just "wants a whole number".
    if (o.max != kNoMax) message += " from " + Shown(o.min) + " to " + Shown(o.max);
    else if (o.min > 0) message += " from " + Shown(o.min);
  } else if (o.kind == ValueKind::Size) {
    message += ", each " + Shown(o.min) + " to " + Shown(o.max);
  }
  if (!o.example.empty()) message += " (e.g. " + std::string(o.example) + ")";
  return message;
}

// The finite test matters where max is kNoMax: an infinite value would pass `v <= o.max` there.
bool InRange(const Option& o, double v) { return std::isfinite(v) && v >= o.min && v <= o.max; }

// The value `text` gives for `o`, or nothing when it is not one.
std::optional<Value> Read(const Option& o, std::string_view text) {
  switch (o.kind) {
    // ParseOne never gets here with a None option, because it refuses a value for one first.
    case ValueKind::None: return std::nullopt;
    case ValueKind::Text:
      // `--report=` ends up here. Refusing empty text lets CheckCombination read an empty string
      // as "not given".
      if (text.empty()) return std::nullopt;
      return Value(std::string(text));
    case ValueKind::Choice:
      // Compares whole words only. For "default|test" the first pass looks at positions 0 to 6 and
      // the second at 8 to 11; start then becomes 13, past the size of 12, and the loop ends.
      for (std::size_t start = 0; start <= o.choices.size();) {
        const std::size_t end = std::min(o.choices.find('|', start), o.choices.size());
        if (o.choices.substr(start, end - start) == text) return Value(std::string(text));
        start = end + 1;
      }
      return std::nullopt;
    case ValueKind::Whole:
    case ValueKind::OptionalWhole: {
      std::uint64_t v = 0;
      // The double serves the range check alone. The integer itself is returned, so a very large
      // seed is not rounded.
      if (!ParseNumber(text, v) || !InRange(o, static_cast<double>(v))) return std::nullopt;
      return Value(v);
    }
    case ValueKind::Seconds: {
      double v = 0;
      if (!ParseNumber(text, v) || !InRange(o, v)) return std::nullopt;
      return Value(v);
    }
    case ValueKind::Size: {
      // "540x960" splits at index 3 into 540 and 960. Only a lowercase x separates, and each side
      // must be in range by itself.
      const std::size_t x = text.find('x');
      SizeValue size;
      if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), size.width) ||
          !ParseNumber(text.substr(x + 1), size.height) || !InRange(o, size.width) || !InRange(o, size.height))
        return std::nullopt;
      return Value(size);
    }
  }
  return std::nullopt;
}

// The pointer into kOptions also serves as the option's identity: -h and --help give the same one,
// so using both counts as giving the option twice.
const Option* Find(std::string_view name) {
  if (name == "-h") name = "--help";
  for (const Option& o : kOptions)
    if (o.name == name) return &o;
  return nullptr;
}

// An argument that is the next option rather than a value: "--headless", "-x"; a lone "-"
// (standard input) and a negative number are values.
bool LooksLikeOption(std::string_view arg) {
  // The size test comes first so that arg[1] exists. "-5" and "-.5" are values, "-x" is not. The
  // cast is needed because std::isdigit is undefined for a negative char.
  return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1])) && arg[1] != '.';
}

// Options that only mean something together, or that contradict each other.
std::optional<std::string> CheckCombination(const CommandLine& cl) {
  // 0 and the empty string mean "not given" below. That holds because the table's minimum for
  // --frames and --simulate is 1 and Read refuses empty text.
  const bool selfPlaying = cl.demo || cl.simulate > 0 || cl.soak;
  if (cl.simulate > 0 && cl.soak) return "--simulate and --soak are separate runs: give one of them";
  if (!cl.report.empty() && cl.simulate == 0) return "--report goes with --simulate";
  if (!cl.demoPolicy.empty() && !selfPlaying) return "--demo-policy goes with --demo, --simulate or --soak";
  // --demo alone is not part of this test, so a demo run can be combined with a script, a frame
  // limit or a screenshot.
  if ((cl.simulate > 0 || cl.soak) && (!cl.script.empty() || !cl.screenshot.empty() || cl.frames > 0))
    return "--simulate and --soak run by themselves: no --script, --screenshot or --frames";
  if (cl.noRender && !cl.screenshot.empty()) return "--screenshot needs drawing: not with --no-render";
  return std::nullopt;
}

// Parses the option at args[i] (and its value), moving i past what it used.
std::optional<std::string> ParseOne(const std::vector<std::string>& args, std::size_t& i, std::set<const Option*>& seen,
                                    CommandLine& out) {
  // `arg` and `text` are views into `args`, which outlives this call; Read copies the text it
  // keeps.
  const std::string_view arg = args[i];
  // Only a double-dash option can carry its value after '='. The first '=' splits, so a path may
  // contain more of them. Without one, substr(0, npos) is the whole argument and the same lookup
  // serves both forms.
  const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
  const Option* o = Find(arg.substr(0, equals));
  if (!o) return "unknown option " + Quote(std::string(arg.substr(0, equals))) + " (see --help)";
  if (!seen.insert(o).second) return std::string(o->name) + " is given twice";
  std::optional<std::string_view> text;
  if (equals != std::string_view::npos) {
    text = arg.substr(equals + 1);
    // The '=' alone is enough for this: `--headless=` is refused too.
    if (o->kind == ValueKind::None) return std::string(o->name) + " takes no value";
  } else if (o->kind == ValueKind::OptionalWhole) {
    // `--demo 4` uses both arguments, while `--demo --log` leaves --log for the next round.
    // Anything that does not look like an option is taken as the scale, so a stray word after
    // --demo is reported as a bad value.
    if (i + 1 < args.size() && !LooksLikeOption(args[i + 1])) text = args[++i];
  } else if (o->kind != ValueKind::None) {
    if (i + 1 >= args.size()) return WantsMessage(*o);
    // Catches a forgotten value, as in `--frames --log`, which would otherwise swallow the next
    // option. The '=' form skips this test, so `--data-dir=-x` is how to name a folder that starts
    // with a dash.
    if (LooksLikeOption(args[i + 1]))
      return WantsMessage(*o) + "; " + Quote(args[i + 1]) +
             " looks like an option (give a value that starts with - as " + std::string(o->name) + "=VALUE)";
    // Leaves i on the value, so the ++i in Parse's loop lands on the argument after it.
    text = args[++i];
  }
  Value value;
  if (text) {
    std::optional<Value> read = Read(*o, *text);
    if (!read) return WantsMessage(*o);
    value = std::move(*read);
  }
  // Reached only with an accepted value or with none needed, so a refused option changes nothing
  // in `out`.
  o->store(out, value);
  return std::nullopt;
}

}  // namespace

std::string CommandLine::Usage(std::string_view epilogue) {
  std::string text = "Usage: octile [options]\n";
  for (const Option& o : kOptions) {
    std::string head = "  ";  // appended: g++ 12 at -O3 takes `"  " + std::string` for an overlapping copy
    head += o.name;
    if (!o.placeholder.empty()) (head += ' ') += o.placeholder;
    // Pads to the help column, but with one space at the least. "  --headless" is 12 characters
    // and gets 12 spaces; a head of 24 or more would get one, and its help would start further
    // right.
    head.resize(std::max(head.size() + 1, kHelpColumn), ' ');
    for (std::string_view help = o.help;;) {
      const std::size_t end = help.find('\n');
      text += head + std::string(help.substr(0, end)) + "\n";
      if (end == std::string_view::npos) break;
      help.remove_prefix(end + 1);
      // Continuation lines have blanks in place of the option's name, which keeps them under the
      // first help line.
      head.assign(kHelpColumn, ' ');
    }
  }
  if (!epilogue.empty()) (text += '\n') += epilogue;
  return text;
}

// `args` must not include the program's name, since the first entry is already parsed as an
// option. The first error ends the parse, with the options before it already stored in `out`.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
  std::set<const Option*> seen;
  for (std::size_t i = 0; i < args.size(); ++i)
    if (auto error = ParseOne(args, i, seen, out)) return error;
  // Has to wait for the last argument because order is free: --report may come before --simulate.
  // --help gets no exception, so `--help --report x` still returns an error.
  return CheckCombination(out);
}

}  // namespace engine
