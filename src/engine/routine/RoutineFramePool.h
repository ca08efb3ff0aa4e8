// Where routine frames live: freed frames are kept on a free list per size class and handed
// to the next routine of that size, so a game that keeps starting the same few routines (a
// drop, a fade, a burst) stops touching the heap once each has run once. Frames larger than
// the largest class come from the heap. Routines run on the main thread only.
#pragma once

#include <cstddef>

namespace engine {

class RoutineFramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;

  // Heap allocations made for frames so far (benchmarks and tests read it).
  static std::size_t heapAllocations();

  static constexpr std::size_t kClassBytes = 64;
  static constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled
};

}  // namespace engine
