// The outside services' callbacks, queued by their providers and delivered on the main thread at
// the start of the next frame, as a real service's answers arrive some time after the call.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class ServiceQueue {
 public:
  // `owner` identifies who the callback belongs to, so that it can be dropped when that goes.
  void Post(const void* owner, std::function<void()> callback);
  // Drops every callback of `owner` not yet delivered, also during a delivery.
  void Cancel(const void* owner);
  // Everything posted before this call, in order; what a callback posts waits for the next call.
  void Deliver();
  bool empty() const { return pending_.empty(); }

 private:
  struct Entry {
    const void* owner;
    std::function<void()> callback;
  };
  std::vector<Entry> pending_;
  std::vector<Entry> delivering_;
};

}  // namespace engine
