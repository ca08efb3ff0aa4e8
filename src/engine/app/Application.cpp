#include "engine/app/Application.h"

#include <SDL.h>
#ifdef __ANDROID__
#include <SDL_system.h>
#include <jni.h>
#endif

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

void Application::Quit() {
  App& app = App::Current();
  if (!app.quitRequested()) app.SendPause(true);
  app.Quit(0);
}

#ifdef __ANDROID__
void Application::MoveTaskToBack() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!env || !activity) return;
  jclass type = env->GetObjectClass(activity);
  if (jmethodID method = env->GetMethodID(type, "moveTaskToBack", "(Z)Z"))
    env->CallBooleanMethod(activity, method, JNI_TRUE);
  env->DeleteLocalRef(type);
  env->DeleteLocalRef(activity);
}
#else
void Application::MoveTaskToBack() { Log::Line("moveTaskToBack is for Android only"); }
#endif

void Application::OpenURL(const std::string& url) {
  if (Platform* platform = App::Current().platform()) platform->OpenURL(url);
  else Log::Line("Open URL " + url);
}

std::string Application::identifier() { return App::Current().config().packageId; }

std::string Application::platform() { return SDL_GetPlatform(); }

}  // namespace engine
