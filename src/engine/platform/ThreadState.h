// What SDL keeps for a thread it did not start (its error text, thread-local slots): a worker
// made with std::thread releases it before it ends, or it is never freed.
#pragma once

namespace engine {

class ThreadState {
 public:
  // Call last on the ending thread.
  static void Release();
};

}  // namespace engine
