#include "engine/app/SceneManager.h"

#include <cassert>
#include <exception>

#include "engine/app/AssetLoader.h"
#include "engine/base/Log.h"

namespace engine {

AsyncOperation::AsyncOperation() = default;
AsyncOperation::~AsyncOperation() = default;

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  persistent_->Begin();
  UpdateRunning();
}

SceneManager::~SceneManager() { DestroyAll(); }

void SceneManager::DestroyAll() {
  activating_ = true;  // a destroy hook that loads a scene only fills next_, dropped last
  loads_.clear();
  Drop(active_);
  Drop(persistent_);
  next_.reset();
}

void SceneManager::Drop(std::unique_ptr<Scene>& slot) {
  std::unique_ptr<Scene> gone = std::move(slot);
  UpdateRunning();
  gone.reset();
}

void SceneManager::UpdateRunning() {
  running_.clear();
  if (persistent_) running_.push_back(persistent_.get());
  if (active_) running_.push_back(active_.get());
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  try {
    builders_.at(name).builder(*scene);
  } catch (const std::exception& e) {
    // Never begun, the half-built scene is dropped whole; an empty one stands in for it.
    if (buildError_.empty()) buildError_ = e.what();
    Log::Line("Scene '" + name + "' not built: " + e.what());
    scene = std::make_unique<Scene>(name);
  }
  return scene;
}

void SceneManager::Register(const std::string& name, Builder builder, SceneAssets assets) {
  builders_[name] = {std::move(builder), std::move(assets)};
}

void SceneManager::SetLoaderFactory(LoaderFactory factory, bool waitForAssets) {
  loaderFactory_ = std::move(factory);
  waitForAssets_ = waitForAssets;
}

Scene& SceneManager::Load(const std::string& name) {
  assert(Has(name) && "no scene registered under this name");
  Activate(Build(name));
  return next_ ? *next_ : *active_;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->name_ = name;
  if (!Has(name)) {
    Log::Line("Scene '" + name + "' couldn't be loaded: no scene of that name");
    op->done_ = true;
    return op;
  }
  loads_.push_back(op);
  return op;
}

void SceneManager::EndFrame() {
  inFrame_ = false;
  if (next_) {
    Activate(std::move(next_));  // one activation a frame: background loads go on next frame
    return;
  }
  AdvanceLoads();
}

void SceneManager::AdvanceLoads() {
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    AsyncOperation& op = *loads_[i];
    if (!op.scene_) {
      Prepare(op);
    } else if (op.allowSceneActivation) {
      std::shared_ptr<AsyncOperation> keep = loads_[i];
      loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
      keep->progress_ = 1;
      keep->done_ = true;
      Activate(std::move(keep->scene_));
      return;  // one activation a frame; the new scene's own loads wait for the next frame
    }
  }
}

void SceneManager::Prepare(AsyncOperation& op) {
  if (!op.started_) {
    op.started_ = true;
    // Not built in the frame that asked: that frame is drawn first (the loading screen at once).
    const SceneAssets& assets = builders_.at(op.name_).assets;
    if (loaderFactory_ && !assets.empty()) {
      op.loader_ = loaderFactory_(assets);
      return;
    }
  }
  if (op.loader_) {
    if (waitForAssets_) op.loader_->Finish();
    else if (!op.loader_->Poll()) return;
    op.loader_.reset();
  }
  op.scene_ = Build(op.name_);
  op.progress_ = 0.9f;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  next_ = std::move(scene);
  if (inFrame_ || activating_) return;
  activating_ = true;
  // A scene whose Awake loads another is replaced as soon as it has woken.
  while (next_) {
    Drop(active_);  // the old scene's objects get their disable and destroy hooks first
    active_ = std::move(next_);
    UpdateRunning();
    active_->Begin();
  }
  activating_ = false;
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
  while (obj->parent()) obj = obj->parent();
  if (&obj->scene() == persistent_.get()) return;
  obj->scene().MoveRootTo(obj, *persistent_);
}

}  // namespace engine
