// Scenes by name: builders registered at start-up, one active scene, one scene of objects
// kept alive across loads, and background loads whose activation waits until allowed. A
// background load of a scene with assets decodes them first (AssetLoader; frames go on
// meanwhile) and builds the scene in the first frame end after they are all in.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/SceneAssets.h"
#include "engine/core/Scene.h"

namespace engine {

class AssetLoader;

// A scene being loaded. `progress` is 0 until built, 0.9 while activation is held back,
// 1 once active.
class AsyncOperation {
 public:
  AsyncOperation();
  ~AsyncOperation();
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string name_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<AssetLoader> loader_;  // while the scene's assets decode
  bool started_ = false;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Starts decoding a scene's assets (the App's, which owns the subsystems they go to).
  using LoaderFactory = std::function<std::unique_ptr<AssetLoader>(const SceneAssets&)>;
  SceneManager();
  ~SceneManager();

  // `assets`: what the builder loads, decoded ahead when the scene is loaded in the background.
  void Register(const std::string& name, Builder builder, SceneAssets assets = {});
  // Without a factory (no video, no audio) background loads build the scene at once.
  // `waitForAssets`: reproducible runs; the decoding still runs as the loader runs it, but the frame
  // after the one that asked waits for it and builds the scene, so no frame count (nor when a
  // bad scene is found) depends on the decoding's speed.
  void SetLoaderFactory(LoaderFactory factory, bool waitForAssets);
  // A builder reports bad data by throwing: its scene is then empty, the message kept in
  // buildError() and the app ends the run with exit code 1.
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }

  // Builds the scene now. Outside a frame it replaces the active one at once; asked for during a
  // frame (a hook, a tap, a routine) it does so at the end of that frame, so nothing running is
  // freed under it. The reference is good until the next load.
  Scene& Load(const std::string& name);
  // Builds the scene over the next frame; it replaces the active one in the first frame end
  // at which `allowSceneActivation` is true.
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);

  Scene* active() { return active_.get(); }
  Scene& persistent() { return *persistent_; }
  // Keeps a root object alive across scene loads.
  void DontDestroyOnLoad(GameObject* obj);
  // The scenes that run, in update order: the kept objects', then the active one. Changes only
  // outside frames.
  const std::vector<Scene*>& running() const { return running_; }

  // App, around each frame. EndFrame carries out a load asked for during the frame; failing that
  // it builds pending background loads and activates an allowed one.
  void BeginFrame() { inFrame_ = true; }
  void EndFrame();
  void DestroyAll();
  // The first builder's failure; empty while every scene was built.
  const std::string& buildError() const { return buildError_; }

 private:
  std::unique_ptr<Scene> Build(const std::string& name);
  void AdvanceLoads();
  // Starts the decoding, or builds the scene once it is done.
  void Prepare(AsyncOperation& op);
  void Activate(std::unique_ptr<Scene> scene);
  // Empties the slot, freeing its scene only once it is no longer among the running ones.
  void Drop(std::unique_ptr<Scene>& slot);
  void UpdateRunning();

  struct Entry {
    Builder builder;
    SceneAssets assets;
  };
  std::map<std::string, Entry> builders_;
  LoaderFactory loaderFactory_;
  bool waitForAssets_ = false;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> next_;  // built; replaces active_ when the frame or activation under way ends
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
  std::vector<Scene*> running_;
  bool inFrame_ = false;
  bool activating_ = false;
  std::string buildError_;
};

}  // namespace engine
