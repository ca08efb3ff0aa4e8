#include "engine/audio/AlsaMessages.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#endif

namespace engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {
// snd_lib_error_handler_t, from alsa/error.h: SDL loads libasound at run time, so do we.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

extern "C" void AlsaLine(const char* /*file*/, int /*line*/, const char* function, int /*err*/, const char* format,
                         ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Line(std::string("ALSA: ") + (function ? function : "") + ": " + text);
}
}  // namespace

void AlsaMessages::ToLog() {
  static const bool done = [] {
    // Kept open: the handler must outlive every ALSA call SDL makes.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return false;
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return set && set(AlsaLine) == 0;
  }();
  (void)done;
}
#else
void AlsaMessages::ToLog() {}
#endif

}  // namespace engine
