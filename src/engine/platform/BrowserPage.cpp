#include "engine/platform/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

// Page functions set by web/pre.js; a page without them (a bare test page) is left alone.
EM_JS(void, octile_page_first_frame, (), {
  if (Module.octileFirstFrame) Module.octileFirstFrame();
});
EM_JS(void, octile_page_stopped, (const char* message), {
  if (Module.octileStopped) Module.octileStopped(UTF8ToString(message));
});
EM_JS(char*, octile_page_query, (), { return stringToNewUTF8(window.location.search); });

namespace engine {

void BrowserPage::FirstFrameShown() { octile_page_first_frame(); }

void BrowserPage::ShowStopped(const std::string& message) { octile_page_stopped(message.c_str()); }

std::string BrowserPage::Query() {
  char* query = octile_page_query();
  std::string result(query);
  std::free(query);
  return result;
}

double BrowserPage::PixelRatio() { return emscripten_get_device_pixel_ratio(); }

}  // namespace engine
