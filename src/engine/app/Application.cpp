#include "engine/app/Application.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace engine {

void Application::Quit() {
  App& app = App::Current();
  if (!app.quitRequested()) app.SendPause(true);
#ifdef __EMSCRIPTEN__
  // A page can't close itself: what quitting saves is saved, and the game starts again from it,
  // as it would when opened next.
  if (Scene* active = app.scenes().active()) app.scenes().Load(active->name());
#else
  app.Quit(0);
#endif
}

void Application::MoveTaskToBack() {
  if (!Platform::MoveTaskToBack()) Log::Line("moveTaskToBack is for Android only");
}

void Application::OpenURL(const std::string& url) {
  if (Platform* platform = App::Current().platform()) platform->OpenURL(url);
  else Log::Line("Open URL " + url);
}

std::string Application::identifier() { return App::Current().config().packageId; }

std::string Application::platform() { return Platform::Name(); }

}  // namespace engine
