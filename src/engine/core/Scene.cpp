/*
 * Owns objects in the flat list objects_ and reaches them for per-frame work through roots_ and
 * each object's children. Objects are created or cloned, woken by Begin or on arrival once the
 * scene runs, then started and updated by StartAndUpdate. Destroy only marks a subtree and queues
 * it; FlushDestroyed later runs the closing hooks and frees the memory, so pointers gathered
 * during a frame phase outlast a Destroy made by a hook.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

namespace {
// Stops at an inactive object, whose children are inactive too. The children are walked with a
// range loop, so `fn` must not add or remove any.
template <class Fn>
void WalkActive(GameObject* obj, const Fn& fn) {
  if (!obj->activeInHierarchy()) return;
  fn(*obj);
  for (GameObject* ch : obj->children()) WalkActive(ch, fn);
}

template <class Fn>
void WalkAll(GameObject* obj, const Fn& fn) {
  fn(*obj);
  for (GameObject* ch : obj->children()) WalkAll(ch, fn);
}

// A destroyed object is done with for the rest of its frame.
bool Runs(const Component& c) { return c.isActiveAndEnabled() && !c.gameObject().isDestroyed(); }
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Every hook runs while all objects still exist; then everything is freed.
  if (running_) {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
      WalkAll(roots_[i], [](GameObject& o) {
        for (const auto& c : o.components_) {
          GameObject::DisableHooks(*c);
          c->StopAllRoutines();
        }
      });
    }
    // A second pass, so that every OnDisable in the scene has run before the first OnDestroy.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
      WalkAll(roots_[i], [](GameObject& o) {
        for (const auto& c : o.components_)
          if (c->awake_) c->OnDestroy();
      });
    }
  }
  roots_.clear();
  objects_.clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* obj = objects_.back().get();
  if (parent) {
    // The links and flags are set directly, without SetParent: the object has no components yet,
    // so no hook is due. Under an inactive parent or a template it starts inactive.
    obj->parent_ = parent;
    obj->isTemplate_ = parent->isTemplate_;
    obj->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(obj);
  } else {
    roots_.push_back(obj);
  }
  return obj;
}

GameObject* Scene::CreateTemplate(std::string name) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* obj = objects_.back().get();
  obj->isTemplate_ = true;
  // Not added to roots_, so walks from the roots pass it by; objects_ alone holds it.
  obj->activeInHierarchy_ = false;
  return obj;
}

GameObject* Scene::CloneTree(const GameObject& src, GameObject* parent, CloneMap& map,
                             std::vector<std::pair<const Component*, Component*>>& pairs) {
  // Counted first: cloning an object under itself must not clone the clone.
  const std::size_t childCount = src.children_.size();
  GameObject* obj = CreateObject(src.name_, parent);
  obj->isTemplate_ = parent ? parent->isTemplate_ : false;
  obj->activeSelf_ = src.activeSelf_;
  // Worked out for the new place instead of copied: a template is itself inactive, yet its clone
  // under an active parent must be active if activeSelf_ is set.
  obj->activeInHierarchy_ = src.activeSelf_ && (parent ? parent->activeInHierarchy_ : true) && !obj->isTemplate_;
  obj->transform_.CopyLocalFrom(src.transform_);
  map.Add(&src, obj);
  map.Add(&src.transform_, &obj->transform_);
  // Components go straight into the list, not through Attach, so no Awake sees a half-built tree.
  for (const auto& c : src.components_) {
    std::unique_ptr<Component> copy = c->CloneComponent();
    copy->gameObject_ = obj;
    map.Add(c.get(), copy.get());
    pairs.emplace_back(c.get(), copy.get());
    obj->components_.push_back(std::move(copy));
  }
  for (std::size_t i = 0; i < childCount; ++i) CloneTree(*src.children_[i], obj, map, pairs);
  return obj;
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* root = CloneTree(original, parent, map, pairs);
  // Runs only when the map holds the whole tree, so a component can find the clone of an object
  // copied after it. It also comes before Wake, so Awake sees the remapped pointers.
  for (auto& [from, to] : pairs) to->OnCloned(map);
  if (running_ && root->activeInHierarchy_) root->Wake();
  return root;
}

void Scene::Destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  if (obj->scene_ != this) return obj->scene_->Destroy(obj);  // e.g. an object kept across loads
  // Marks the whole subtree, so a later Destroy on a child returns early. A child destroyed before
  // its parent is queued as well; FlushDestroyed sorts that out.
  WalkAll(obj, [](GameObject& o) {
    o.destroyed_ = true;
    *o.gone_ = true;
    for (const auto& c : o.components_) c->StopAllRoutines();
  });
  pendingDestroy_.push_back(obj);
}

void Scene::Begin() {
  // Set first, because hooksLive() reads it: objects and components that an Awake creates then
  // wake at once. Reaching one of them again below does no harm, thanks to its flags.
  running_ = true;
  const std::vector<GameObject*> roots = roots_;  // an Awake may move its object to another scene
  for (GameObject* r : roots)
    if (r->activeInHierarchy_) r->Wake();
}

void Scene::StartAndUpdate() {
  // The list is fixed before any hook runs, so components added by a Start or Update wait for the
  // next frame. Runs() is asked again before each call, since an earlier hook may have disabled or
  // destroyed the component.
  updateList_.clear();
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    WalkActive(roots_[i], [this](GameObject& o) {
      for (const auto& c : o.components_)
        if (c->enabled_ && c->awake_) updateList_.push_back(c.get());
    });
  }
  // Every component that is new this frame starts before any component updates.
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (!c->started_ && Runs(*c)) {
      c->started_ = true;
      c->Start();
    }
  }
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    // started_ is tested too: a component disabled when its turn to start came, then enabled by a
    // later Start, gets no Update before its own Start next frame.
    if (c->started_ && Runs(*c)) c->Update();
  }
}

void Scene::FlushDestroyed() {
  // Closing hooks may destroy more objects. The swap sends those to a fresh queue, and the loop
  // goes on until none are left.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    // Drop entries inside another doomed subtree: destroying the outer one frees them.
    std::vector<GameObject*> tops;
    for (GameObject* o : batch) {
      bool nested = false;
      // If A and its child B are both queued, B finds A among its ancestors and is dropped; A's
      // turn frees both.
      for (GameObject* p = o->parent_; p && !nested; p = p->parent_)
        nested = std::find(batch.begin(), batch.end(), p) != batch.end();
      if (!nested) tops.push_back(o);
    }
    for (GameObject* o : tops) DestroyNow(o);
  }
}

void Scene::DestroyNow(GameObject* obj) {
  const bool live = running_ && !obj->isTemplate_;
  std::vector<GameObject*> doomed;
  WalkAll(obj, [&](GameObject& o) { doomed.push_back(&o); });
  if (live) {
    for (GameObject* o : doomed) {
      for (const auto& c : o->components_) {
        GameObject::DisableHooks(*c);
        c->StopAllRoutines();
      }
    }
    // Starts after all of the subtree's OnDisable calls, while its objects still exist.
    for (GameObject* o : doomed)
      for (const auto& c : o->components_)
        if (c->awake_) c->OnDestroy();
  }
  if (obj->parent_) {
    auto& sib = obj->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), obj), sib.end());
  } else {
    RemoveRoot(obj);
  }
  // Ownership is flat, so each descendant must be erased too; erasing the top alone would leave
  // its children alive without a parent.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](const std::unique_ptr<GameObject>& p) {
                                  return std::find(doomed.begin(), doomed.end(), p.get()) != doomed.end();
                                }),
                 objects_.end());
}

// Does nothing when `obj` is not listed, as with a template that has no parent.
void Scene::RemoveRoot(GameObject* obj) { roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end()); }

void Scene::SendApplicationPause(bool paused) {
  // Gathered first, so a hook may change the tree without upsetting the walk. Disabled components
  // are told too, as only awake_ is tested.
  std::vector<Component*> targets;
  for (GameObject* r : roots_)
    WalkActive(r, [&](GameObject& o) {
      for (const auto& c : o.components_)
        if (c->awake_) targets.push_back(c.get());
    });
  for (Component* c : targets) c->OnApplicationPause(paused);
}

void Scene::CollectDrawables(std::vector<Drawable*>& out) const {
  for (GameObject* r : roots_)
    WalkActive(r, [&](GameObject& o) {
      for (const auto& c : o.components_)
        if (c->enabled_)
          if (Drawable* d = c->AsDrawable()) out.push_back(d);
    });
}

void Scene::ForEachActiveComponent(const std::function<void(Component&)>& fn) const {
  std::vector<Component*> targets;
  for (GameObject* r : roots_)
    WalkActive(r, [&](GameObject& o) {
      for (const auto& c : o.components_)
        if (c->enabled_) targets.push_back(c.get());
    });
  for (Component* c : targets) fn(*c);
}

GameObject* Scene::Find(const std::string& name) const {
  GameObject* found = nullptr;
  for (GameObject* r : roots_) {
    WalkAll(r, [&](GameObject& o) {
      // WalkAll cannot stop early; `!found` keeps the first match.
      if (!found && o.name_ == name) found = &o;
    });
    if (found) break;
  }
  return found;
}

void Scene::MoveRootTo(GameObject* obj, Scene& other) {
  assert(!obj->parent_ && "only root objects move between scenes");
  std::vector<GameObject*> tree;
  WalkAll(obj, [&](GameObject& o) { tree.push_back(&o); });
  RemoveRoot(obj);
  // Each object is handed over singly because objects_ is flat. The pointer is moved out before
  // the erase, so the erase drops an empty slot and frees nothing.
  for (GameObject* o : tree) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    o->scene_ = &other;
    other.objects_.push_back(std::move(*it));
    objects_.erase(it);
  }
  other.roots_.push_back(obj);
  // Kept while its own scene is still being built: it wakes now, in the scene that runs.
  if (other.running_ && !running_ && obj->activeInHierarchy_) obj->Wake();
}

}  // namespace engine
