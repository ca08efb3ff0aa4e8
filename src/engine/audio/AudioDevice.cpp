/*
 * Connects audio sources to the mixer that SDL's audio callback runs. A clip is decoded once at
 * the device's rate, cached, and later handed to Play, which picks a voice and starts the mixer on
 * it. The source keeps the voice id, and each later call checks it against the owner table, since
 * another source may have taken the voice meanwhile. Mixer state is shared with the callback, so
 * it is touched under the device's lock once the device runs; the owner table is not seen by the
 * callback.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/AlsaMessages.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/base/Log.h"
#include "engine/platform/SdlHandles.h"

namespace engine {

namespace {
AudioDevice* gDevice = nullptr;

constexpr Uint16 kBufferFrames = 1024;    // frames per mix: about 23 ms of latency
constexpr int kMaxClipSeconds = 1 << 24;  // half a year

// SDL gives a size in bytes, the mixer wants frames: 4096 bytes are 1024 frames of two 16-bit
// samples.
void MixInto(void* mixer, Uint8* stream, int bytes) {
  static_cast<VoiceMixer*>(mixer)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                       bytes / static_cast<int>(sizeof(std::int16_t) * VoiceMixer::kChannels));
}

SDL_AudioSpec Desired(VoiceMixer& mixer) {
  SDL_AudioSpec spec{};
  spec.freq = AudioDevice::kFrequency;
  spec.format = AUDIO_S16SYS;
  spec.channels = VoiceMixer::kChannels;
  spec.samples = kBufferFrames;
  spec.callback = MixInto;
  // The callback keeps this address, so the mixer must not move while the device is open; Output
  // lives on the heap for that, and only its pointer changes hands.
  spec.userdata = &mixer;
  return spec;
}
}  // namespace

// The voices and the device that plays them; the device goes first, it calls into the voices.
struct AudioDevice::Output {
  SdlInitGuard sdl{SDL_INIT_AUDIO};
  VoiceMixer mixer{kChannels};
  std::optional<AudioDeviceGuard> device;

  AudioDeviceLock Lock() const { return AudioDeviceLock(device->id()); }
};

AudioDevice::AudioDevice(std::filesystem::path assetDir, bool enabled)
    : assetDir_(std::move(assetDir)), owners_(kChannels + 1, nullptr), previous_(gDevice) {
  // Set even when no output opens: clips still load through this device, and missing files are
  // still logged.
  gDevice = this;
  std::string reason = "turned off";
  if (enabled) {
    AlsaMessages::ToLog();
    auto output = std::make_unique<Output>();
    if (!output->sdl.ok()) {
      reason = SDL_GetError();
    } else if (output->device.emplace(Desired(output->mixer), SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
               !output->device->ok()) {
      reason = SDL_GetError();
    } else {
      // Only the frequency may differ from what was asked, so this is the rate clips are decoded
      // at and times are counted in. At 48000, one second is 48000 frames.
      rate_ = output->device->obtained().freq;
      output_ = std::move(output);
      available_ = true;
    }
  }
  if (!available_) Log::Line("Audio unavailable (" + reason + "): running silently");
}

AudioDevice::~AudioDevice() {
  output_.reset();  // the device stops reading the clips first
  // Clips that sources still hold turn silent.
  for (auto& [key, clip] : clips_) clip->Unload();
  if (gDevice == this) gDevice = previous_;
}

AudioDevice* AudioDevice::Current() { return gDevice; }

namespace {
// The kind is part of the key because the same file can be cached in both forms, as "stream:a.ogg"
// and "sound:a.ogg".
std::string ClipKey(const std::string& relPath, AudioClip::Kind kind) {
  return (kind == AudioClip::Kind::Stream ? "stream:" : "sound:") + relPath;
}
}  // namespace

// A clip that failed to load is cached too, so asking again neither retries the file nor repeats
// the log line.
std::shared_ptr<const AudioClip> AudioDevice::LoadClip(const std::string& relPath, AudioClip::Kind kind) {
  auto it = clips_.find(ClipKey(relPath, kind));
  if (it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip = DecodeClip(relPath, kind);
  AdoptClip(clip);
  return clip;
}

bool AudioDevice::HasClip(const std::string& relPath, AudioClip::Kind kind) const {
  return clips_.count(ClipKey(relPath, kind)) > 0;
}

// Reads only the folder and the rate, both settled in the constructor, and leaves the cache alone;
// that is what lets it run on another thread.
std::shared_ptr<AudioClip> AudioDevice::DecodeClip(const std::string& relPath, AudioClip::Kind kind) const {
  auto clip = std::make_shared<AudioClip>(relPath, kind);
  clip->Open(assetDir_ / relPath, rate_);
  return clip;
}

void AudioDevice::AdoptClip(std::shared_ptr<AudioClip> clip) {
  // emplace keeps an entry that is already there, so the first clip adopted under a key stays.
  clips_.emplace(ClipKey(clip->path(), clip->kind()), std::move(clip));
}

int AudioDevice::activeVoices() const {
  if (!output_) return 0;
  const AudioDeviceLock lock = output_->Lock();
  return output_->mixer.active();
}

float AudioDevice::OutputVolume(const AudioSource& source) const {
  if (!output_) return 0;
  const AudioDeviceLock lock = output_->Lock();
  for (int voice = 0; voice <= kMusicVoice; ++voice)
    if (PlayingLocked(source, voice)) return output_->mixer.volume(voice);
  return 0;
}

// True also means `output_` is set, which callers rely on before they lock. The range test comes
// before the lookup, as kNoVoice is -1. A sound that ended by itself stays owned, so owned does
// not mean playing.
bool AudioDevice::Owned(const AudioSource& owner, int voice) const {
  return output_ && voice >= 0 && voice <= kMusicVoice && owners_[static_cast<std::size_t>(voice)] == &owner;
}

int AudioDevice::Play(const AudioSource& owner, int voice, const AudioClip& clip, float from, bool loop, float volume) {
  if (!output_) return kNoVoice;
  // Held until the return, so the callback cannot mix between stopping the old sound and starting
  // the new one.
  const AudioDeviceLock lock = output_->Lock();
  const int started = clip.loaded() ? Start(owner, voice, clip, from, loop, volume) : kNoVoice;
  // A restart that hears nothing still ends what the source played before.
  if (started == kNoVoice) StopLocked(owner, voice);
  return started;
}

int AudioDevice::Start(const AudioSource& owner, int voice, const AudioClip& clip, float from, bool loop,
                       float volume) {
  VoiceMixer& mixer = output_->mixer;
  // Clamped to the longest clip there can be: a huge time must not overflow.
  const double seconds = std::clamp(static_cast<double>(from), 0.0, static_cast<double>(kMaxClipSeconds));
  // 1.5 seconds at 44100 is frame 66150; a negative time has become 0.
  const auto start = static_cast<std::int64_t>(std::llround(seconds * rate_));
  if (clip.streamed()) {
    // One music at a time: whoever played it before loses it.
    mixer.PlayMusic(*clip.stream(), start, loop, volume);
    voice = kMusicVoice;
  } else if (clip.stream()) {
    if (!Owned(owner, voice) || voice == kMusicVoice) voice = mixer.FreeVoice();
    // Returns before the chosen channel is stopped; Play then ends what the owner itself had
    // playing.
    if (start >= clip.stream()->frames()) return kNoVoice;  // starts past its end
    // Its own reader, if it read one, is free for it again.
    mixer.Stop(voice);
    // A reader has one position, so two voices cannot share it. With readers 0 and 1 busy, asking
    // for 2 opens a new one, which ends the search, as does a failed open.
    std::size_t i = 0;
    ClipReader* reader = clip.reader(i);
    while (reader && mixer.reading(*reader)) reader = clip.reader(++i);
    if (!reader) return kNoVoice;
    mixer.PlayStream(voice, *reader, start, loop, volume);
  } else {
    if (!Owned(owner, voice) || voice == kMusicVoice) voice = mixer.FreeVoice();
    const std::vector<std::int16_t>& samples = clip.samples();
    // The span points into the clip's own samples, which is why the destructor closes the output
    // before it unloads clips.
    const VoiceMixer::Samples span{samples.data(), static_cast<std::int64_t>(samples.size() / VoiceMixer::kChannels)};
    if (!mixer.PlaySound(voice, span, start, loop, volume)) return kNoVoice;  // starts past its end
  }
  // The voice's former owner is not told: its next call with this id fails Owned and does nothing.
  owners_[static_cast<std::size_t>(voice)] = &owner;
  return voice;
}

bool AudioDevice::Playing(const AudioSource& owner, int voice) const {
  if (!Owned(owner, voice)) return false;
  const AudioDeviceLock lock = output_->Lock();
  return PlayingLocked(owner, voice);
}

bool AudioDevice::PlayingLocked(const AudioSource& owner, int voice) const {
  return Owned(owner, voice) && output_->mixer.playing(voice);
}

void AudioDevice::Stop(const AudioSource& owner, int voice) {
  if (!Owned(owner, voice)) return;
  const AudioDeviceLock lock = output_->Lock();
  StopLocked(owner, voice);
}

void AudioDevice::StopLocked(const AudioSource& owner, int voice) {
  if (!Owned(owner, voice)) return;
  output_->mixer.Stop(voice);
  // Cleared so that the id the source still keeps no longer matches.
  owners_[static_cast<std::size_t>(voice)] = nullptr;
}

void AudioDevice::SetVolume(const AudioSource& owner, int voice, float volume) {
  if (!Owned(owner, voice)) return;
  const AudioDeviceLock lock = output_->Lock();
  output_->mixer.SetVolume(voice, volume);
}

void AudioDevice::SetPaused(const AudioSource& owner, int voice, bool paused) {
  if (!Owned(owner, voice)) return;
  const AudioDeviceLock lock = output_->Lock();
  output_->mixer.SetPaused(voice, paused);
}

float AudioDevice::Position(const AudioSource& owner, int voice) const {
  if (!Owned(owner, voice)) return 0;
  const AudioDeviceLock lock = output_->Lock();
  // An owned voice may have finished, and then has no position to report.
  if (!output_->mixer.playing(voice)) return 0;
  return static_cast<float>(static_cast<double>(output_->mixer.position(voice)) / rate_);
}

void AudioDevice::Release(const AudioSource& owner) {
  if (!output_) return;
  const AudioDeviceLock lock = output_->Lock();
  // Goes through all voices instead of trusting one id: the table holds plain pointers, and one
  // left behind could match a later source at the same address.
  for (int voice = 0; voice <= kMusicVoice; ++voice) StopLocked(owner, voice);
}

}  // namespace engine
