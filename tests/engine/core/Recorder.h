// A component that writes every hook it gets into a shared log, to check the hook order.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"

namespace test {

using HookLog = std::vector<std::string>;

// Logs "<tag>.<Hook>"; the optional actions run after the entry is written (on a copy, so an
// action may replace itself).
class Recorder : public engine::ComponentT<Recorder> {
 public:
  using Action = std::function<void(Recorder&)>;
  Recorder(HookLog* log, std::string tag) : log_(log), tag_(std::move(tag)) {}

  Action onAwake, onStart, onUpdate, onDestroy;

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", {}); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void OnApplicationPause(bool paused) override {
    Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)", {});
  }
  void OnDisable() override { Note("OnDisable", {}); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

  void Write(const std::string& entry) { log_->push_back(tag_ + "." + entry); }

 private:
  void Note(const std::string& hook, Action action) {
    Write(hook);
    if (action) action(*this);
  }

  HookLog* log_;
  std::string tag_;
};

// An object named `tag` with a Recorder of the same tag.
inline Recorder* AddRecorded(engine::Scene& scene, HookLog& log, const std::string& tag,
                             engine::GameObject* parent = nullptr) {
  return scene.CreateObject(tag, parent)->AddComponent<Recorder>(&log, tag);
}

}  // namespace test
