/*
 * Runs the game from the browser's animation-frame callback. Run registers two callbacks and gives
 * up control; Frame then steps the app whenever the pacer says a frame is due, VisibilityChanged
 * sends the pauses, and after a quit request Frame ends the loop through Stop.
 */
#include "engine/app/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

#include "engine/app/App.h"
#include "engine/app/FramePacer.h"
#include "engine/base/Time.h"
#include "engine/platform/BrowserPage.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

namespace {
struct LoopState {
  App* app;
  FramePacer pacer;
  bool firstFrameShown = false;
};
}  // namespace

void BrowserLoop::Run(App& app) {
  // Static because the main loop holds its address for as long as it runs.
  static LoopState state{&app, {}};
  emscripten_set_visibilitychange_callback(&app, false, &BrowserLoop::VisibilityChanged);
  // 0 asks for one call per animation frame instead of a fixed rate; 1 makes the call never
  // return.
  emscripten_set_main_loop_arg(&BrowserLoop::Frame, &state, 0, 1);
  std::abort();  // not reached: the call above unwinds to the browser
}

EM_BOOL BrowserLoop::VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* app) {
  // At once, in the event: a hidden page gets no more animation frames, and may be closed next.
  static_cast<App*>(app)->SendPause(event->hidden);
  return EM_FALSE;
}

void BrowserLoop::Frame(void* loop) {
  auto& state = *static_cast<LoopState*>(loop);
  App& app = *state.app;
  // Milliseconds become seconds here.
  const std::optional<double> dt = state.pacer.Tick(emscripten_get_now() / 1000.0, Time::targetFrameRate());
  if (!dt) return;
  const auto& fixed = app.config().fixedDt;
  app.Step(fixed ? *fixed : static_cast<float>(*dt));
  if (!state.firstFrameShown) {
    state.firstFrameShown = true;
    BrowserPage::FirstFrameShown();
  }
  if (app.quitRequested()) Stop(app);
}

void BrowserLoop::Stop(App& app) {
  emscripten_cancel_main_loop();
  // No Step follows that could write the preferences.
  app.prefs().Flush();
  const std::string& error = app.scenes().buildError();
  BrowserPage::ShowStopped(error.empty() ? "The game has ended." : error);
}

}  // namespace engine
