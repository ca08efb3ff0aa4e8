/*
 * Sends each line to stdout when echo is on, then to the listener if one is set; an error goes to
 * stderr first and then takes the same path. One mutex guards the settings and the output.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
bool gEcho = false;
// Lines come from the preference writer's thread too: one line at a time, whole.
std::mutex gMutex;
std::function<void(std::string_view)>& Listener() {
  static std::function<void(std::string_view)> listener;
  return listener;
}
}  // namespace

void Log::Line(std::string_view text) {
  std::lock_guard lock(gMutex);
  if (gEcho) {
    std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stdout);
  }
  // Called with the lock held, so a listener must not call back into Log.
  if (Listener()) Listener()(text);
}

void Log::SetEchoToStdout(bool echo) {
  std::lock_guard lock(gMutex);
  gEcho = echo;
}

void Log::Error(std::string_view text) {
  {
    // Released before Line locks again: the mutex is not recursive.
    std::lock_guard lock(gMutex);
    std::fprintf(stderr, "octile: %.*s\n", static_cast<int>(text.size()), text.data());
  }
  Line(text);
}

void Log::SetListener(std::function<void(std::string_view)> listener) {
  std::lock_guard lock(gMutex);
  Listener() = std::move(listener);
}

}  // namespace engine
