// Linked into the sanitized game only. Libraries stay mapped until exit, so the leak check that
// runs then can name the system library an allocation came from and sanitize/lsan.supp can
// match it: a driver unloaded before that is an "<unknown module>" no suppression matches, and
// what it allocated looks leaked once the library holding the pointers is gone.
#include <dlfcn.h>

extern "C" int dlclose(void* /*handle*/) noexcept { return 0; }
