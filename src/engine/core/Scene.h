// A scene: owns its objects and templates, runs their per-frame hooks, and applies
// destruction at the end of the frame (nothing is removed while the scene is iterated).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // A new object, active, under `parent` (or at the root).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A template: never awake, updated or drawn; only cloned.
  GameObject* CreateTemplate(std::string name);
  // Clones an object or template with its children and components under `parent`.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // The object and its children stop at once (no Start, Update or routine step any more) and
  // go at the end of the frame. An object of another scene is passed on to its own.
  void Destroy(GameObject* obj);

  // Wakes every active object: Awake and OnEnable in hierarchy order. Before this the scene
  // is being built and no hook runs; after it, new objects wake as they are made.
  void Begin();
  bool running() const { return running_; }

  // Frame phases, called by App.
  void StartAndUpdate();
  void FlushDestroyed();
  void SendApplicationPause(bool paused);
  // Every active drawable, in hierarchy order.
  void CollectDrawables(std::vector<Drawable*>& out) const;
  // Every enabled component on an active object, in hierarchy order.
  void ForEachActiveComponent(const std::function<void(Component&)>& fn) const;

  const std::vector<GameObject*>& roots() const { return roots_; }
  GameObject* Find(const std::string& name) const;  // depth-first by name, active or not

  // Moves a root object (with its children) into another scene, keeping its state; an object
  // that never woke because this scene is still being built wakes if `other` runs.
  void MoveRootTo(GameObject* obj, Scene& other);

 private:
  friend class GameObject;
  void RemoveRoot(GameObject* obj);
  void DestroyNow(GameObject* obj);
  GameObject* CloneTree(const GameObject& src, GameObject* parent, CloneMap& map,
                        std::vector<std::pair<const Component*, Component*>>& pairs);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> updateList_;  // reused each frame
  bool running_ = false;
};

}  // namespace engine
