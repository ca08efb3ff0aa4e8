/*
 * Writes each line to stderr, stdout and a listener as switched on, under one mutex the setters
 * take too, so no switch changes halfway through a line.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
bool gEcho = false;
bool gStderr = true;
// Lines come from the preference writer's thread too: one line at a time, whole.
std::mutex gMutex;
std::function<void(std::string_view)>& Listener() {
  static std::function<void(std::string_view)> listener;
  return listener;
}
}  // namespace

void Log::Line(std::string_view text) {
  std::lock_guard lock(gMutex);
  if (gStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (gEcho) {
    std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stdout);
  }
  // Runs with gMutex held: a listener that calls Log again would lock a mutex its own thread
  // already owns.
  if (Listener()) Listener()(text);
}

void Log::SetEchoToStdout(bool echo) {
  std::lock_guard lock(gMutex);
  gEcho = echo;
}

void Log::SetToStderr(bool on) {
  std::lock_guard lock(gMutex);
  gStderr = on;
}

void Log::SetListener(std::function<void(std::string_view)> listener) {
  std::lock_guard lock(gMutex);
  Listener() = std::move(listener);
}

}  // namespace engine
