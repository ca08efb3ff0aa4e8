/*
 * Holds a sound in one of two forms, decoded samples or readers that decode during playback,
 * behind one pointer that is null while the clip is silent. Open picks the form and sets that
 * pointer last, so a failed load leaves nothing half filled. The device then feeds its mixer from
 * whichever form is there, and calls Unload when it goes away.
 */
#include "engine/audio/AudioClip.h"

#include <system_error>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipReader.h"
#include "engine/base/Log.h"

namespace engine {

struct AudioClip::Data {
  std::vector<std::int16_t> samples;
  std::vector<std::unique_ptr<ClipReader>> readers;  // a stream's, or a long sound's
  std::filesystem::path file;
  int rate = 0;
};

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& relPath, Kind kind) {
  if (AudioDevice* device = AudioDevice::Current()) return device->LoadClip(relPath, kind);
  return std::make_shared<const AudioClip>(relPath, kind);
}

AudioClip::AudioClip(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {}

// Defined here because deleting Data through unique_ptr needs the complete type.
AudioClip::~AudioClip() = default;

bool AudioClip::loaded() const { return data_ != nullptr; }

const std::vector<std::int16_t>& AudioClip::samples() const {
  static const std::vector<std::int16_t> kNone;
  return data_ ? data_->samples : kNone;
}

ClipReader* AudioClip::stream() const {
  return data_ && !data_->readers.empty() ? data_->readers.front().get() : nullptr;
}

// Readers are added one at a time: with two open, `i` = 2 opens a third and `i` = 3 gives null.
// Growing the vector moves the pointers, not the readers, so one the mixer is using keeps its
// address.
ClipReader* AudioClip::reader(std::size_t i) const {
  if (!data_ || streamed() || data_->readers.empty() || i > data_->readers.size()) return nullptr;
  if (i == data_->readers.size()) {
    std::string error;
    std::unique_ptr<ClipReader> another = ClipReader::Open(data_->file, data_->rate, error);
    if (!another) return nullptr;
    another->Warm();
    data_->readers.push_back(std::move(another));
  }
  return data_->readers[i].get();
}

void AudioClip::Open(const std::filesystem::path& file, int rate) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    Log::Line("Missing audio clip: " + path_);
    return;
  }
  // Without an output rate there is nothing to decode for, but a silent run has still reported a
  // missing file by now.
  if (rate <= 0) return;
  std::string error;
  std::unique_ptr<ClipReader> reader = ClipReader::Open(file, rate, error);
  auto data = std::make_unique<Data>();
  // At 44100 frames a second the limit below is 66150 frames; a sound of exactly that length is
  // still decoded whole.
  std::int64_t frames = 0;
  // A long sound is read as it plays too: its decoder holds far less than its samples would.
  if (reader && (streamed() || reader->frames() > static_cast<std::int64_t>(kReadAsPlayedSeconds * rate))) {
    reader->Warm();  // the audio callback reads it from now on
    frames = reader->frames();
    data->readers.push_back(std::move(reader));
    data->file = file;
    data->rate = rate;
  } else if (reader) {
    data->samples = reader->ReadAll();  // the file closes with the reader
    frames = static_cast<std::int64_t>(data->samples.size() / ClipReader::kChannels);
  }
  if (frames <= 0) {
    Log::Line("Audio clip not readable: " + (error.empty() ? file.string() + ": no samples" : error));
    return;
  }
  length_ = static_cast<float>(static_cast<double>(frames) / rate);
  data_ = std::move(data);
}

void AudioClip::Unload() {
  data_.reset();
  length_ = 0;
}

}  // namespace engine
