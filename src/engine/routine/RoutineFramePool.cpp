#include "engine/routine/RoutineFramePool.h"

#include <array>
#include <new>

namespace engine {
namespace {

struct FreeFrame {
  FreeFrame* next;
};

std::array<FreeFrame*, RoutineFramePool::kClasses> gFree{};
std::size_t gHeapAllocations = 0;

// The class index of a size, or kClasses when it is not pooled.
std::size_t ClassOf(std::size_t size) {
  const std::size_t index = (size + RoutineFramePool::kClassBytes - 1) / RoutineFramePool::kClassBytes;
  return index == 0 ? 0 : index - 1;
}

// The address sanitizer sees a reused frame as live memory, so its builds take every frame from
// the heap and keep use-after-free of a stopped routine visible.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (kPooled && c < kClasses && gFree[c]) {
    FreeFrame* frame = gFree[c];
    gFree[c] = frame->next;
    return frame;
  }
  ++gHeapAllocations;
  return ::operator new(c < kClasses ? (c + 1) * kClassBytes : size);
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (!kPooled || c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  gFree[c] = new (frame) FreeFrame{gFree[c]};
}

std::size_t RoutineFramePool::heapAllocations() { return gHeapAllocations; }

}  // namespace engine
