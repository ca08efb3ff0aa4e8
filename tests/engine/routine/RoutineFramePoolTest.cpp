/*
 * Checks when a freed block is handed out again and when the heap is asked for a new one. Small
 * sizes are grouped in classes that reuse the last block freed; larger ones bypass them. The reuse
 * tests are left out under AddressSanitizer.
 */
#include "engine/routine/RoutineFramePool.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

#if !defined(__SANITIZE_ADDRESS__)
TEST(RoutineFramePool, AFreedFrameIsReusedBySizeClass) {
  void* a = RoutineFramePool::Allocate(100);
  RoutineFramePool::Free(a, 100);
  const std::size_t heap = RoutineFramePool::heapAllocations();
  EXPECT_EQ(RoutineFramePool::Allocate(120), a) << "100 and 120 bytes share the 128-byte class";
  // The class is empty again, so this one must come from the heap.
  void* other = RoutineFramePool::Allocate(100);
  EXPECT_NE(other, a);
  EXPECT_EQ(RoutineFramePool::heapAllocations(), heap + 1);
  RoutineFramePool::Free(other, 100);
  RoutineFramePool::Free(a, 120);
}

TEST(RoutineFramePool, LastFreedFirstReused) {
  std::vector<void*> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(RoutineFramePool::Allocate(64));
  // Freed in order, so frames[2] is the first to come back.
  for (void* f : frames) RoutineFramePool::Free(f, 64);
  EXPECT_EQ(RoutineFramePool::Allocate(64), frames[2]);
  EXPECT_EQ(RoutineFramePool::Allocate(64), frames[1]);
  RoutineFramePool::Free(frames[1], 64);
  RoutineFramePool::Free(frames[2], 64);
}
#endif

TEST(RoutineFramePool, LargeFramesComeFromTheHeapEveryTime) {
  // One byte more than the largest class holds.
  constexpr std::size_t kLarge = RoutineFramePool::kClassBytes * RoutineFramePool::kClasses + 1;
  const std::size_t heap = RoutineFramePool::heapAllocations();
  RoutineFramePool::Free(RoutineFramePool::Allocate(kLarge), kLarge);
  RoutineFramePool::Free(RoutineFramePool::Allocate(kLarge), kLarge);
  EXPECT_EQ(RoutineFramePool::heapAllocations(), heap + 2);
}

}  // namespace
}  // namespace engine
