/*
 * Keeps a source's settings and forwards playback to the current audio device, looked up anew at
 * each call. The only link to a playing sound is voice_, which may be out of date; the device
 * checks it, so it can be passed on unchecked. startTime_ holds a position for the next start and
 * is cleared by each start or stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Time.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& o)
    : ComponentT(o), clip_(o.clip_), volume_(o.volume_), loop_(o.loop_), playOnAwake_(o.playOnAwake_),
      startTime_(o.startTime_) {}

AudioSource::~AudioSource() {
  if (AudioDevice* device = AudioDevice::Current()) device->Release(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  // Stops while clip_ still holds the old clip; this also drops a position set for it.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioDevice* device = AudioDevice::Current()) device->SetVolume(*this, voice_, volume_);
}

float AudioSource::time() const {
  AudioDevice* device = AudioDevice::Current();
  if (device && device->Playing(*this, voice_)) return device->Position(*this, voice_);
  return startTime_;
}

void AudioSource::SetTime(float seconds) {
  startTime_ = std::max(0.0f, seconds);
  // A jump restarts the clip through PlayFrom, not Play, so it does not add to playCount_.
  if (isPlaying()) PlayFrom(startTime_);
}

void AudioSource::Play() {
  ++playCount_;
  lastPlayFrame_ = Time::frameCount();
  PlayFrom(startTime_);
}

void AudioSource::PlayFrom(float from) {
  startTime_ = 0;  // a position is used by one start only
  AudioDevice* device = AudioDevice::Current();
  if (!device || !clip_) return;
  voice_ = device->Play(*this, voice_, *clip_, from, loop_, volume_);
}

void AudioSource::Stop() {
  startTime_ = 0;
  if (AudioDevice* device = AudioDevice::Current()) device->Stop(*this, voice_);
  voice_ = -1;
}

bool AudioSource::isPlaying() const {
  AudioDevice* device = AudioDevice::Current();
  return device && device->Playing(*this, voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();  // one made by code gets its clip after it woke
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
  if (AudioDevice* device = AudioDevice::Current()) device->SetPaused(*this, voice_, paused);
}

}  // namespace engine
