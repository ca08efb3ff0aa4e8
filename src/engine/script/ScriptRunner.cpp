/*
 * Turns lines of text into input events, app calls and snapshots, applied at the start of frames.
 * The text comes from a file parsed whole beforehand, a stream read line by line as the run goes,
 * or a queue that is filled while the game runs. All three share one parser, which yields either a
 * command or a message. Each frame first releases what the previous one pressed, then applies
 * commands until a wait, the end of input or a failure stops it. Position, wait and pending
 * releases live in the runner between frames.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/ParseNumber.h"
#include "engine/base/Quote.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
// Splits at whitespace after cutting the line at its first '#', even one inside a word: `state
// a#b` gives "state" and "a". Without a '#', find returns npos and substr keeps the whole line.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The sizes are compared first because std::equal takes its length from `name` alone and would
// read past the constant for a longer one. The cast is needed as tolower is undefined for negative
// char values.
bool IsEscape(const std::string& name) {
  static constexpr std::string_view kEscape = "escape";
  return name.size() == kEscape.size() && std::equal(name.begin(), name.end(), kEscape.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

std::string Arguments(std::size_t n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); }
}  // namespace

// Past the cognitive-complexity bound of the checks; to be split into steps.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::optional<std::string> ScriptRunner::ParseLine(const std::string& line, std::optional<Command>& command) {
  using Kind = Command::Kind;
  struct Syntax {
    const char* name;
    Kind kind;
    std::size_t count;
    const char* arguments;  // as named in messages
  };
  // A new command needs a row here, a Kind, and a case in Apply; the switch below needs one only
  // if it takes arguments.
  static constexpr Syntax kCommands[] = {
      {"down", Kind::Down, 2, "X Y"},
      {"move", Kind::Move, 2, "X Y"},
      {"up", Kind::Up, 2, "X Y"},
      {"back", Kind::Back, 0, ""},
      {"background", Kind::Background, 0, ""},
      {"foreground", Kind::Foreground, 0, ""},
      {"wait", Kind::Wait, 1, "N"},
      {"screenshot", Kind::Screenshot, 1, "PATH"},
      {"state", Kind::State, 1, "PATH"},
      {"quit", Kind::Quit, 0, ""},
      {"key", Kind::Key, 1, "NAME"},
      {"resize", Kind::Resize, 2, "W H"},
  };
  // Three outcomes: a message for a bad line, no message with a command, or no message and no
  // command for a blank or comment line. Callers must therefore test `command` even when no
  // problem is returned.
  command.reset();
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return std::nullopt;
  const std::string& name = words[0];
  const Syntax* syntax = nullptr;
  for (const Syntax& s : kCommands)
    if (name == s.name) syntax = &s;
  if (!syntax) return "unknown command " + Quote(name);

  const std::size_t given = words.size() - 1;
  // This check also guards the indexing below: past it, words[1] exists for one argument and
  // words[2] for two.
  if (given != syntax->count) {
    if (syntax->count == 0) return name + " takes no arguments, got " + std::to_string(given);
    return name + " wants " + Arguments(syntax->count) + " (" + syntax->arguments + "), got " + std::to_string(given);
  }

  Command c{syntax->kind, {}, 0, {}};
  switch (c.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
      for (std::size_t i = 0; i < 2; ++i) {
        float v = 0;
        if (!ParseNumber(words[i + 1], v) || !std::isfinite(v))
          return name + ": " + Quote(words[i + 1]) + " is not a number";
        (i == 0 ? c.at.x : c.at.y) = v;
      }
      break;
    case Kind::Wait:
      if (!ParseNumber(words[1], c.frames)) return "wait: " + Quote(words[1]) + " is not a whole number of frames";
      if (c.frames < 0) return "wait wants 0 frames or more, got " + words[1];
      break;
    case Kind::Screenshot:
    case Kind::State: c.path = words[1]; break;
    case Kind::Key:
      if (!Platform::IsKeyName(words[1])) return "key: " + Quote(words[1]) + " is not a key name";
      c.path = words[1];
      break;
    case Kind::Resize:
      if (auto problem = ParseSize(words, c)) return *problem;
      break;
    default: break;
  }
  // Handed over only once every check has passed, so a refused line never leaves a half-filled
  // command.
  command = std::move(c);
  return std::nullopt;
}

// Expects exactly three words, as ParseLine has checked. On failure `command` may already hold the
// width, which is harmless there as the caller drops it.
std::optional<std::string> ScriptRunner::ParseSize(const std::vector<std::string>& words, Command& command) {
  for (std::size_t i = 1; i <= 2; ++i) {
    int v = 0;
    if (!ParseNumber(words[i], v)) return "resize: " + Quote(words[i]) + " is not a whole number of pixels";
    if (v < 1 || v > Screen::kMaxSide)
      return "resize wants 1 to " + std::to_string(Screen::kMaxSide) + " pixels a side, got " + words[i];
    (i == 1 ? command.width : command.height) = v;
  }
  return std::nullopt;
}

ScriptRunner::ScriptRunner(std::istream* stream, std::ostream& out, std::ostream& err)
    : stream_(stream), out_(out), err_(err) {}

std::unique_ptr<ScriptRunner> ScriptRunner::Open(const std::string& pathOrDash, std::string& error) {
  if (pathOrDash == "-") return Stream(std::cin, std::cout, std::cerr);
  // A folder opens as a stream that reads nothing: it would pass for an empty script.
  std::error_code ec;
  if (std::filesystem::is_directory(pathOrDash, ec)) {
    error = "the script " + pathOrDash + " is a folder, not a file";
    return nullptr;
  }
  std::ifstream in(pathOrDash);
  if (!in) {
    error = "cannot open the script " + pathOrDash;
    return nullptr;
  }
  std::unique_ptr<ScriptRunner> runner = Parse(in, error, std::cout);
  // getline stops alike at the end of the file and at a read error; bad() tells them apart, so a
  // script cut short is not run as if complete.
  if (runner && in.bad()) {
    error = "cannot read the script " + pathOrDash;
    return nullptr;
  }
  return runner;
}

// Reads everything up front, so a mistake on the last line is reported before the first command
// runs. The runner keeps no pointer to `in`, which may be destroyed afterwards.
std::unique_ptr<ScriptRunner> ScriptRunner::Parse(std::istream& in, std::string& error, std::ostream& out) {
  std::unique_ptr<ScriptRunner> runner(new ScriptRunner(nullptr, out, std::cerr));
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::optional<Command> command;
    if (auto problem = ParseLine(line, command)) {
      error = "line " + std::to_string(number) + ": " + *problem;
      return nullptr;
    }
    if (command) runner->commands_.push_back(std::move(*command));
  }
  return runner;
}

// Keeps a pointer to `in`, which must outlive the runner. Lines are parsed only when reached, so
// earlier commands have already run when a bad one is found.
std::unique_ptr<ScriptRunner> ScriptRunner::Stream(std::istream& in, std::ostream& out, std::ostream& err) {
  return std::unique_ptr<ScriptRunner>(new ScriptRunner(&in, out, err));
}

std::unique_ptr<ScriptRunner> ScriptRunner::Queue(std::ostream& out, std::ostream& err) {
  std::unique_ptr<ScriptRunner> runner(new ScriptRunner(nullptr, out, err));
  // Running out of commands does not end an open runner; it looks again next frame.
  runner->open_ = true;
  return runner;
}

std::optional<std::string> ScriptRunner::Add(const std::string& line) {
  std::optional<Command> command;
  if (auto problem = ParseLine(line, command)) return problem;
  if (command) commands_.push_back(std::move(*command));
  return std::nullopt;
}

// False means no command for now: the list is used up, or the stream has ended or held a bad line,
// and then the app has been told to quit. Reading a stream waits until a line arrives, holding up
// the frame.
bool ScriptRunner::Next(App& app, Command& command) {
  if (!stream_) {
    if (next_ >= commands_.size()) return false;
    command = commands_[next_++];
    return true;
  }
  for (std::string line; std::getline(*stream_, line);) {
    ++line_;
    std::optional<Command> parsed;
    if (auto problem = ParseLine(line, parsed)) {
      err_ << "script line " << line_ << ": " << *problem << std::endl;
      app.Quit(2);
      return false;
    }
    if (parsed) {
      command = std::move(*parsed);
      return true;
    }
  }
  // The writer is gone: the run ends as `quit` ends it, and lets go of the data folder.
  app.Quit(0);
  return false;
}

void ScriptRunner::BeginFrame(App& app) {
  if (backUpDue_) {
    Input::FeedBackUp();
    backUpDue_ = false;
  }
  // Releases come before the wait check, so a key pressed just before `wait 10` is held for one
  // frame, not ten.
  for (const std::string& name : keyUpsDue_) {
    Input::FeedKeyUp(name);
    if (IsEscape(name)) Input::FeedBackUp();
  }
  keyUpsDue_.clear();
  // With `wait 3` read in frame k, the count drops to 2 in k+1, to 1 in k+2 and to 0 in k+3, where
  // commands go on. `wait 0` never returns early and has no effect.
  if (waitFrames_ > 0 && --waitFrames_ > 0) return;
  Command command;
  while (!ended_) {
    if (!Next(app, command)) {
      ended_ = !open_;
      return;
    }
    if (command.kind == Command::Kind::Wait) {
      waitFrames_ = command.frames;
      if (waitFrames_ > 0) return;
    } else {
      Apply(command, app);
    }
  }
}

// May set `ended_`, through quit or a failure, which stops BeginFrame's loop before the frame's
// next command, for an open queue too.
void ScriptRunner::Apply(const Command& command, App& app) {
  using Kind = Command::Kind;
  switch (command.kind) {
    case Kind::Down: Input::FeedPress(command.at); break;
    case Kind::Move: Input::FeedPointerMove(command.at); break;
    case Kind::Up: Input::FeedRelease(command.at); break;
    case Kind::Back:
      Input::FeedBackDown();
      backUpDue_ = true;
      break;
    case Kind::Key: PressKey(command.path); break;
    case Kind::Background: app.SendPause(true); break;
    case Kind::Foreground: app.SendPause(false); break;
    case Kind::Screenshot:
      // Now, in order with the other commands of the frame: the frame last drawn, which is
      // also what a `state` here describes. A picture asked for and not written fails the run.
      if (!app.SaveScreenshot(command.path)) Fail(app, "screenshot not written to " + command.path);
      break;
    case Kind::State: WriteState(command.path, app); break;
    case Kind::Quit:
      app.Quit(0);
      ended_ = true;
      break;
    case Kind::Resize: app.Resize(command.width, command.height); break;
    case Kind::Wait: break;
  }
}

// Down now, up at the start of the next frame; Escape is also the back key, as on the desktop.
void ScriptRunner::PressKey(const std::string& name) {
  Input::FeedKeyDown(name);
  if (IsEscape(name)) Input::FeedBackDown();
  keyUpsDue_.push_back(name);
}

void ScriptRunner::WriteState(const std::string& path, App& app) {
  const auto state = app.StateSnapshot();
  // Not UTF-8 (a stray byte in a stored string) is replaced: a snapshot never stops the run.
  if (path == "-") {
    // One line per snapshot, flushed by endl, so a program reading the output can take it at once.
    out_ << state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    return;
  }
  std::ofstream file(path);
  file << state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // A file that failed to open is caught here too, since its stream is already in a failed state;
  // flushing first brings out errors of buffered writes.
  if (!file.flush()) Fail(app, "state not written to " + path);
}

void ScriptRunner::Fail(App& app, const std::string& problem) {
  err_ << "script: " << problem << std::endl;
  Log::Line("Script: " + problem);
  app.Quit(1);
  ended_ = true;
}

}  // namespace engine
