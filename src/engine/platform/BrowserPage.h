// What the game tells the page it runs in (web/index.html, web/pre.js). Built for the browser only.
#pragma once

#include <string>

namespace engine {

class BrowserPage {
 public:
  // The first frame is on the canvas: the page drops its loading text and tells its watchers.
  static void FirstFrameShown();
  // The game has stopped for good: the page shows `message` over the canvas.
  static void ShowStopped(const std::string& message);
  // The page address's query string, "?" included ("" when it has none).
  static std::string Query();
  // Device pixels per CSS pixel.
  static double PixelRatio();
};

}  // namespace engine
