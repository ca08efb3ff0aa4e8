/*
 * Writes each line to standard error, to standard output when echoing, and then to one replaceable
 * listener.
 */
#include "engine/app/Log.h"

#include <cstdio>

namespace engine {

namespace {
bool gEcho = false;
bool gStderr = true;
std::function<void(std::string_view)>& Listener() {
  static std::function<void(std::string_view)> listener;
  return listener;
}
}  // namespace

void Log::Line(std::string_view text) {
  // The length is passed as the precision because a string_view need not end in a null character.
  if (gStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (gEcho) {
    std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stdout);
  }
  if (Listener()) Listener()(text);
}

void Log::SetEchoToStdout(bool echo) { gEcho = echo; }

void Log::SetToStderr(bool on) { gStderr = on; }

void Log::SetListener(std::function<void(std::string_view)> listener) { Listener() = std::move(listener); }

}  // namespace engine
