#include "engine/app/Application.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

void Application::Quit() {
  App& app = App::Current();
  if (!app.quitRequested()) app.SendPause(true);
  app.Quit(0);
}

void Application::MoveTaskToBack() {
  if (!Platform::MoveTaskToBack()) Log::Line("moveTaskToBack is for Android only");
}

bool Application::OpenURL(const std::string& url) {
  if (Platform* platform = App::Current().platform()) return platform->OpenURL(url);
  Log::Line("Open URL " + url);
  return false;
}

std::string Application::identifier() { return App::Current().config().packageId; }

std::string Application::platform() { return Platform::Name(); }

}  // namespace engine
