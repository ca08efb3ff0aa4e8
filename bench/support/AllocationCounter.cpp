#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define OCTILE_BENCH_HOOK_MALLOC 0
#elif defined(__GLIBC__)
#define OCTILE_BENCH_HOOK_MALLOC 1
#else
#define OCTILE_BENCH_HOOK_MALLOC 0
#endif

namespace {
std::atomic<std::uint64_t> gAllocations{0};
// Initial-exec TLS in the executable: reading it never allocates.
thread_local std::uint64_t tThreadAllocations = 0;
void Count() {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  ++tThreadAllocations;
}
}  // namespace

std::uint64_t bench::Allocations() { return gAllocations.load(std::memory_order_relaxed); }
std::uint64_t bench::ThreadAllocations() { return tThreadAllocations; }
bool bench::CountsMalloc() { return OCTILE_BENCH_HOOK_MALLOC != 0; }

#if OCTILE_BENCH_HOOK_MALLOC
#include <malloc.h>  // memalign

// glibc's own entry points: the replacements below forward to them.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
  Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
  Count();  // a resize may move: it is an allocation either way
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  Count();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) { __libc_free(p); }
}
#endif

// Out of line, so that the compiler never pairs an inlined malloc with a free it cannot see.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (!OCTILE_BENCH_HOOK_MALLOC) Count();  // else malloc counts it
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
