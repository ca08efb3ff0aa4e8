// Decodes a scene's pictures and sounds while frames go on, so the scene's builder later finds
// them all loaded: on worker threads, or (ThreadMode::MainThread) on the main thread a slice at
// a time. The main thread hands each decoded one to Graphics (which uploads it: the renderer is
// the main thread's) and to the audio device, a slice at a time too, so no frame is long.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/app/SceneAssets.h"
#include "engine/base/ThreadMode.h"

namespace engine {

class AudioDevice;
class Graphics;

class AssetLoader {
 public:
  // The main thread's share of a frame: a Poll stops taking files once it has used this much.
  static constexpr std::chrono::microseconds kSlice{1000};

  // Either subsystem may be missing; what it would take is skipped. The workers start at the
  // first Poll or Finish: the frame that asked for the scene is drawn first, with no decoders
  // competing for the cores. A Poll always takes at least one file: `slice` 0 is one a Poll.
  AssetLoader(Graphics* graphics, AudioDevice* audio, const SceneAssets& assets, ThreadMode mode = kDefaultThreadMode,
              std::chrono::microseconds slice = kSlice);
  // Lets the workers finish the file they are on; the rest is left to the builder.
  ~AssetLoader();
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  // Main thread: hands over what has been decoded since the last call, in list order (decoding
  // it first in main-thread mode), until the slice is used. True once everything is handed over.
  bool Poll();
  // Main thread: decodes or waits for the rest, then hands everything over.
  void Finish();

 private:
  struct Job;
  void StartWorkers();
  void RunWorker(bool pictures);
  void Decode(Job& job, bool picture) const;
  // The next job in list order whose decoding is done (main-thread mode: done now); null when
  // none is, or all are handed over.
  Job* NextReady();
  void HandOver(Job& job);

  Graphics* graphics_;
  AudioDevice* audio_;
  const ThreadMode mode_;
  const std::chrono::microseconds slice_;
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
