#include "engine/app/AssetLoader.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
// Pictures decode in parallel; sounds one at a time on a worker of their own, beside them.
constexpr unsigned kMaxPictureWorkers = 4;
}  // namespace

struct AssetLoader::Job {
  std::string path;
  std::optional<Image> image;       // pictures
  std::shared_ptr<AudioClip> clip;  // sounds
  std::atomic<bool> done{false};
  std::mutex mutex;  // with `finished`, for Finish's wait
  std::condition_variable finished;
};

AssetLoader::AssetLoader(Graphics* graphics, AudioDevice* audio, const SceneAssets& assets, ThreadMode mode,
                         std::chrono::microseconds slice)
    : graphics_(graphics), audio_(audio), mode_(mode), slice_(slice) {
  if (graphics_)
    for (const std::string& path : assets.pictures)
      if (!graphics_->HasTexture(path)) pictures_.emplace_back(std::make_unique<Job>())->path = path;
  if (audio_)
    for (const std::string& path : assets.sounds)
      if (!audio_->HasClip(path, AudioClip::Kind::Sound)) sounds_.emplace_back(std::make_unique<Job>())->path = path;
}

void AssetLoader::StartWorkers() {
  if (workersStarted_ || mode_ != ThreadMode::Workers) return;
  workersStarted_ = true;
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  const std::size_t pictureWorkers = std::min<std::size_t>({pictures_.size(), kMaxPictureWorkers, cores - 1});
  for (std::size_t i = 0; i < pictureWorkers; ++i) workers_.emplace_back([this] { RunWorker(true); });
  if (!sounds_.empty()) workers_.emplace_back([this] { RunWorker(false); });
}

AssetLoader::~AssetLoader() {
  // Workers check this only between jobs, so the joins wait for decodes already under way.
  cancel_ = true;
  for (std::thread& worker : workers_) worker.join();
}

void AssetLoader::RunWorker(bool pictures) {
  std::vector<std::unique_ptr<Job>>& jobs = pictures ? pictures_ : sounds_;
  std::atomic<std::size_t>& next = pictures ? nextPicture_ : nextSound_;
  for (std::size_t i = next++; i < jobs.size() && !cancel_; i = next++) Decode(*jobs[i], pictures);
  Platform::EndThread();
}

void AssetLoader::Decode(Job& job, bool picture) const {
  if (picture) job.image = Image::LoadPNG(graphics_->assetDir() / job.path);
  else job.clip = audio_->DecodeClip(job.path, AudioClip::Kind::Sound);
  std::lock_guard lock(job.mutex);
  job.done = true;
  job.finished.notify_all();
}

AssetLoader::Job* AssetLoader::NextReady() {
  for (const bool pictures : {true, false}) {
    std::vector<std::unique_ptr<Job>>& jobs = pictures ? pictures_ : sounds_;
    std::size_t& handed = pictures ? handedPictures_ : handedSounds_;
    if (handed == jobs.size()) continue;
    Job& job = *jobs[handed];
    if (mode_ == ThreadMode::MainThread) Decode(job, pictures);
    if (!job.done) continue;  // a worker is on it; the other list may have one ready
    ++handed;
    return &job;
  }
  return nullptr;
}

void AssetLoader::HandOver(Job& job) {
  if (job.clip) audio_->AdoptClip(std::move(job.clip));
  // A picture that cannot be decoded is left to the builder's own load, which says so.
  if (job.image) graphics_->AddTexture(job.path, *job.image);
  job.image.reset();
}

bool AssetLoader::Poll() {
  using Clock = std::chrono::steady_clock;
  StartWorkers();
  const Clock::time_point start = Clock::now();
  while (Job* job = NextReady()) {
    HandOver(*job);
    if (Clock::now() - start >= slice_) break;
  }
  return handedPictures_ == pictures_.size() && handedSounds_ == sounds_.size();
}

void AssetLoader::Finish() {
  StartWorkers();
  // Each one handed over as soon as it is in: decoded pictures are not held all at once beside
  // their textures.
  for (auto* jobs : {&pictures_, &sounds_})
    for (const std::unique_ptr<Job>& job : *jobs) {
      if (mode_ == ThreadMode::Workers) {
        std::unique_lock lock(job->mutex);
        job->finished.wait(lock, [&job] { return job->done.load(); });
      }
      while (Job* ready = NextReady()) HandOver(*ready);
    }
}

}  // namespace engine
