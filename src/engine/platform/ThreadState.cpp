/*
 * Frees the calling thread's SDL thread-local storage through SDL_TLSCleanup.
 */
#include "engine/platform/ThreadState.h"

#include <SDL.h>

namespace engine {

void ThreadState::Release() { SDL_TLSCleanup(); }

}  // namespace engine
