// Drives a run by script (see the scripting notes): input, waits, screenshots, state dumps.
#pragma once

#include <memory>
#include <string>

namespace engine {

class App;

class ScriptRunner {
 public:
  // Null with `error` set when the script can't be opened or a line is bad.
  static std::unique_ptr<ScriptRunner> Open(const std::string& pathOrDash, std::string& error);
  virtual ~ScriptRunner() = default;
  // At the start of every frame: applies this frame's commands.
  virtual void BeginFrame(App& app) = 0;
};

}  // namespace engine
