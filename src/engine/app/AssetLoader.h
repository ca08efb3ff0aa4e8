// Decodes a scene's pictures and sounds on worker threads while frames go on; the main thread
// hands each decoded one to Graphics (which uploads it: the renderer is the main thread's) and
// to the audio device, so the scene's builder later finds them all loaded.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/app/SceneAssets.h"

namespace engine {

class AudioDevice;
class Graphics;

class AssetLoader {
 public:
  // Either subsystem may be missing; what it would take is skipped. The workers start at the
  // first Poll or Finish: the frame that asked for the scene is drawn first, with no decoders
  // competing for the cores.
  AssetLoader(Graphics* graphics, AudioDevice* audio, const SceneAssets& assets);
  // Lets the workers finish the file they are on; the rest is left to the builder.
  ~AssetLoader();
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  // Main thread: hands over what has been decoded since the last call, in list order.
  // True once everything is handed over.
  bool Poll();
  // Main thread: waits for the workers, then hands everything over.
  void Finish();

 private:
  struct Job;
  void StartWorkers();
  void RunWorker(bool pictures);
  void HandOver(Job& job);

  Graphics* graphics_;
  AudioDevice* audio_;
  std::vector<std::unique_ptr<Job>> pictures_;
  std::vector<std::unique_ptr<Job>> sounds_;
  std::atomic<std::size_t> nextPicture_{0};
  std::atomic<std::size_t> nextSound_{0};
  std::atomic<bool> cancel_{false};
  std::size_t handedPictures_ = 0;
  std::size_t handedSounds_ = 0;
  bool workersStarted_ = false;
  std::vector<std::thread> workers_;  // last: started once everything they use exists
};

}  // namespace engine
