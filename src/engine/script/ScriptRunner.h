// Drives a run by script: pointer and back-key input, background and foreground, waits,
// screenshots, state snapshots, window resizes and quit, one command a line (`#` starts a comment).
//
// Frame placement. BeginFrame runs at the start of every frame, before Time advances, and
// applies commands in order until a `wait N` with N > 0; the commands after that wait apply N
// frames later. So the commands before the first wait apply in the first frame (Update sees
// Time::frameCount() == 1), and after waits adding up to k they apply in frame k + 1, once k
// frames have passed (a `state` there reports "frame": k). `wait 0` lets no frame pass: the
// commands around it share a frame. `back` and `key NAME` go down in their frame and up in the
// next one; `key escape` is the back key. `screenshot` saves the frame it is in, as drawn. `quit`
// ends the run and the script. A `screenshot` or `state` that cannot be written ends the run and
// the script with exit code 1.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class App;

class ScriptRunner {
 public:
  // A file is read and checked whole: null with `error` = "line N: <what is wrong>" for the first
  // bad line. "-" reads standard input a line at a time as the run needs it; a bad line there
  // prints "script line N: ..." on standard error and quits the run with exit code 2, and the
  // end of the input ends the run as `quit` does.
  static std::unique_ptr<ScriptRunner> Open(const std::string& pathOrDash, std::string& error);
  // The same from any stream; `out` receives `state -`, `err` the errors of a streamed script.
  static std::unique_ptr<ScriptRunner> Parse(std::istream& in, std::string& error, std::ostream& out);
  static std::unique_ptr<ScriptRunner> Stream(std::istream& in, std::ostream& out, std::ostream& err);
  // Lines handed over one at a time while the run goes on (a page's window.octile.command), each
  // applied from the next frame on; running out of them never ends the runner.
  static std::unique_ptr<ScriptRunner> Queue(std::ostream& out, std::ostream& err);
  // A queue's next line; what is wrong with it, if anything (a bad line is dropped, the run goes on).
  std::optional<std::string> Add(const std::string& line);

  // Applies this frame's commands (see above).
  void BeginFrame(App& app);
  // No command is left (end of file, quit or a bad streamed line).
  bool ended() const { return ended_; }

 private:
  struct Command {
    enum class Kind { Down, Move, Up, Back, Key, Background, Foreground, Wait, Screenshot, State, Quit, Resize };
    Kind kind = Kind::Wait;
    Vector2 at;
    int frames = 0;
    std::string path;           // or the key's name
    int width = 0, height = 0;  // resize
  };
  // What is wrong with the line, if anything; `command` stays empty for a blank or comment line.
  static std::optional<std::string> ParseLine(const std::string& line, std::optional<Command>& command);
  // `resize W H`: both whole and positive.
  static std::optional<std::string> ParseSize(const std::vector<std::string>& words, Command& command);

  ScriptRunner(std::istream* stream, std::ostream& out, std::ostream& err);
  bool Next(App& app, Command& command);
  void Apply(const Command& command, App& app);
  void WriteState(const std::string& path, App& app);
  // An output the script asked for could not be made: the run ends with exit code 1.
  void Fail(App& app, const std::string& problem);
  void PressKey(const std::string& name);

  std::istream* stream_;  // null: `commands_` holds the whole script
  std::ostream& out_;
  std::ostream& err_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int line_ = 0;  // lines read from `stream_`
  int waitFrames_ = 0;
  bool backUpDue_ = false;
  std::vector<std::string> keyUpsDue_;
  bool ended_ = false;
  bool open_ = false;  // a queue: more lines may come
};

}  // namespace engine
