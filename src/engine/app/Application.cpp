/*
 * Static calls that pass the game's requests on to the running App or to Platform. The only state
 * kept here is the stay handler, which Quit uses in browser builds alone.
 */
#include "engine/app/Application.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {
// Function-local, so the handler exists from the first call on, whichever of SetStayHandler and
// Quit comes first.
std::function<void()>& StayHandler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void Application::Quit() {
  App& app = App::Current();
  // Once a quit has been requested, a repeated call does not send the pause again.
  if (!app.quitRequested()) app.SendPause(true);
#ifdef __EMSCRIPTEN__
  // A page can't close itself: what quitting saves is saved, and the game goes on from it.
  if (StayHandler()) StayHandler()();
  else if (Scene* active = app.scenes().active()) app.scenes().Load(active->name());
#else
  app.Quit(0);
#endif
}

void Application::SetStayHandler(std::function<void()> handler) { StayHandler() = std::move(handler); }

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
