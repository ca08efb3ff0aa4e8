/*
 * Runs callbacks in batches by swapping two lists, so posting during a delivery never grows the
 * list being walked.
 */
#include "engine/services/ServiceQueue.h"

namespace engine {

void ServiceQueue::Post(const void* owner, std::function<void()> callback) {
  pending_.push_back({owner, std::move(callback)});
}

void ServiceQueue::Cancel(const void* owner) {
  for (std::vector<Entry>* list : {&pending_, &delivering_})
    for (Entry& e : *list)
      if (e.owner == owner) e.callback = nullptr;
}

void ServiceQueue::Deliver() {
  if (pending_.empty()) return;
  delivering_.swap(pending_);
  for (std::size_t i = 0; i < delivering_.size(); ++i) {
    // Moved out first, so a Cancel from inside the callback does not destroy it while it runs.
    std::function<void()> callback = std::move(delivering_[i].callback);
    if (callback) callback();
  }
  delivering_.clear();
}

}  // namespace engine
