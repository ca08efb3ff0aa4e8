// Scenes by name: builders registered at start-up, one active scene, one scene of objects
// kept alive across loads, and background loads whose activation waits until allowed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

// A scene being loaded. `progress` is 0 until built, 0.9 while activation is held back,
// 1 once active.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string name_;
  std::unique_ptr<Scene> scene_;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  SceneManager();
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }

  // Builds and starts the scene now, replacing the active one.
  Scene& Load(const std::string& name);
  // Builds the scene over the next frame; it replaces the active one in the first frame end
  // at which `allowSceneActivation` is true.
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);

  Scene* active() { return active_.get(); }
  Scene& persistent() { return *persistent_; }
  // Keeps a root object alive across scene loads.
  void DontDestroyOnLoad(GameObject* obj);
  // The scenes that run this frame, in update order.
  const std::vector<Scene*>& running();

  // App, at the end of each frame: builds pending loads and activates allowed ones.
  void AdvanceLoads();
  void DestroyAll();

 private:
  void Activate(std::unique_ptr<Scene> scene);

  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
  std::vector<Scene*> running_;
};

}  // namespace engine
