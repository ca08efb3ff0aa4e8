// The page's handle on the running game (window.octile in web/pre.js): the state snapshot and
// script commands, in the page's CSS pixels. Built for the browser only.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/app/SnapshotScale.h"
#include "engine/base/Time.h"
#include "engine/platform/BrowserPage.h"
#include "engine/script/ScriptRunner.h"

namespace {
std::string gReply;  // the last answer handed to the page, alive until the next call

// The queue of the page's commands, hooked to the start of every frame once the page sends one.
engine::ScriptRunner& PageQueue() {
  static std::unique_ptr<engine::ScriptRunner> queue;
  if (!queue) {
    queue = engine::ScriptRunner::Queue(std::cout, std::cerr);
    engine::App& app = engine::App::Current();
    app.SetFrameStartHook([&app] { queue->BeginFrame(app); });
  }
  return *queue;
}

// "down X Y", "move X Y", "up X Y" in CSS pixels become device pixels.
std::string ToDevicePixels(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  double x = 0, y = 0;
  if (!(in >> verb) || (verb != "down" && verb != "move" && verb != "up")) return line;
  if (!(in >> x >> y)) return line;  // the parser names what is wrong
  std::string rest;
  if (in >> rest) return line;
  const double ratio = engine::BrowserPage::PixelRatio();
  std::ostringstream out;
  out << verb << ' ' << x * ratio << ' ' << y * ratio;
  return out.str();
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* octile_state() {
  nlohmann::json state = engine::App::Current().StateSnapshot();
  engine::SnapshotScale::ToCssPixels(state, engine::BrowserPage::PixelRatio());
  gReply = state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return gReply.c_str();
}

// "" when the command was taken, else what is wrong with it.
EMSCRIPTEN_KEEPALIVE const char* octile_command(const char* line) {
  const auto problem = PageQueue().Add(ToDevicePixels(line));
  gReply = problem ? *problem : "";
  return gReply.c_str();
}

EMSCRIPTEN_KEEPALIVE double octile_frame() { return static_cast<double>(engine::Time::frameCount()); }

}  // extern "C"
