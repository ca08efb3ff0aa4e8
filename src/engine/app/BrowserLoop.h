// The browser's main loop: the page calls back once per animation frame and the game runs a
// frame when one falls due (FramePacer), so the page never blocks. Built for the browser only.
#pragma once

struct EmscriptenVisibilityChangeEvent;

namespace engine {

class App;

class BrowserLoop {
 public:
  // Hands the loop to the browser; never returns (the browser keeps main's stack, and `app`).
  [[noreturn]] static void Run(App& app);

 private:
  static void Frame(void* loop);
  // The page hidden (another tab, the phone locked, another app) is the app in the background.
  static int VisibilityChanged(int eventType, const EmscriptenVisibilityChangeEvent* event, void* app);
  // The game ended itself (a scene without its data): the page says why.
  static void Stop(App& app);
};

}  // namespace engine
