#include "engine/audio/AudioClip.h"

#include <system_error>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/SdlHandles.h"

namespace engine {

struct AudioClip::Data {
  ChunkPtr chunk;
  MusicPtr music;
};

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& relPath, Kind kind) {
  if (AudioDevice* device = AudioDevice::Current()) return device->LoadClip(relPath, kind);
  return std::make_shared<const AudioClip>(relPath, kind);
}

AudioClip::AudioClip(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {}

AudioClip::~AudioClip() = default;

bool AudioClip::loaded() const { return data_ && (data_->chunk || data_->music); }

Mix_Chunk* AudioClip::chunk() const { return data_ ? data_->chunk.get() : nullptr; }

Mix_Music* AudioClip::music() const { return data_ ? data_->music.get() : nullptr; }

void AudioClip::Open(const std::filesystem::path& file, bool decode) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Line("Missing audio clip: " + path_);
    return;
  }
  if (!decode) return;
  auto data = std::make_unique<Data>();
  const std::string name = file.string();
  if (streamed()) {
    data->music.reset(Mix_LoadMUS(name.c_str()));
    if (data->music) length_ = static_cast<float>(std::max(0.0, Mix_MusicDuration(data->music.get())));
  } else {
    // The file is closed here, not by the mixer: it leaks the file when it cannot decode it.
    const RWopsPtr stream(SDL_RWFromFile(name.c_str(), "rb"));
    data->chunk.reset(stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (data->chunk && Mix_QuerySpec(&frequency, &format, &channels)) {
      const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
      length_ = static_cast<float>(data->chunk->alen / bytesPerSecond);
    }
  }
  if (!data->chunk && !data->music) {
    Log::Line("Audio clip not readable: " + path_ + " (" + Mix_GetError() + ")");
    return;
  }
  data_ = std::move(data);
}

void AudioClip::Unload() {
  data_.reset();
  length_ = 0;
}

}  // namespace engine
