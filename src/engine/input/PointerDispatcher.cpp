/*
 * Defines Dispatch with an empty body: a call has no effect.
 */
#include "engine/input/PointerDispatcher.h"

namespace engine {

void PointerDispatcher::Dispatch(const std::vector<Scene*>&) {}

}  // namespace engine
