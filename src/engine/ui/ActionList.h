// The actions bound to a UI event when the scene is built, run in the order they were added.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

class ActionList {
 public:
  void Add(std::function<void()> action) { actions_.push_back(std::move(action)); }
  void Clear() { actions_.clear(); }
  std::size_t size() const { return actions_.size(); }
  bool empty() const { return actions_.empty(); }
  // An action added while the list runs runs in this pass too.
  void Invoke() const {
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]();
  }

 private:
  std::vector<std::function<void()>> actions_;
};

}  // namespace engine::ui
