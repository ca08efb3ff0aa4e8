#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/SdlHandles.h"

namespace engine {

namespace {
AudioDevice* gDevice = nullptr;

constexpr int kOutputChannels = 2;  // stereo
constexpr int kChunkSize = 1024;    // samples per mix: about 23 ms of latency

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

// What one mixer channel (or the music) plays, and for whom.
struct AudioDevice::Voice {
  const AudioSource* owner = nullptr;
  const AudioClip* clip = nullptr;
  Mix_Chunk* chunk = nullptr;  // what the channel was given: the clip's, or `tail`
  ChunkPtr tail;               // the clip's samples from a start offset on (shares its memory)
  float from = 0;
  bool loop = false;
  Uint64 startedMs = 0;
  std::optional<Uint64> pausedMs;
  std::uint64_t serial = 0;  // play order, to find the oldest sound
};

struct AudioDevice::Mixer {
  SdlInitGuard sdl{SDL_INIT_AUDIO};
  std::optional<MixerAudioGuard> output;
  int frequency = kFrequency;
  int frameBytes = 4;  // one sample of every output channel
  std::vector<Voice> channels;
  Voice music;
  std::uint64_t plays = 0;
};

AudioDevice::AudioDevice(std::filesystem::path assetDir, bool enabled)
    : assetDir_(std::move(assetDir)), previous_(gDevice) {
  gDevice = this;
  std::string reason = "turned off";
  if (enabled) {
    auto mixer = std::make_unique<Mixer>();
    if (!mixer->sdl.ok()) {
      reason = SDL_GetError();
    } else if (mixer->output.emplace(kFrequency, kOutputChannels, kChunkSize); !mixer->output->ok()) {
      reason = Mix_GetError();
    } else {
      Uint16 format = MIX_DEFAULT_FORMAT;
      int channels = kOutputChannels;
      Mix_QuerySpec(&mixer->frequency, &format, &channels);
      mixer->frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
      mixer->channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
      mixer_ = std::move(mixer);
      available_ = true;
    }
  }
  if (!available_) Log::Line("Audio unavailable (" + reason + "): running silently");
}

AudioDevice::~AudioDevice() {
  if (mixer_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    mixer_->channels.clear();
    mixer_->music = Voice{};
  }
  // Clips that sources still hold turn silent: their data must go before the mixer closes.
  for (auto& [key, clip] : clips_) clip->Unload();
  mixer_.reset();
  if (gDevice == this) gDevice = previous_;
}

AudioDevice* AudioDevice::Current() { return gDevice; }

namespace {
std::string ClipKey(const std::string& relPath, AudioClip::Kind kind) {
  return (kind == AudioClip::Kind::Stream ? "stream:" : "sound:") + relPath;
}
}  // namespace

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

std::shared_ptr<AudioClip> AudioDevice::DecodeClip(const std::string& relPath, AudioClip::Kind kind) const {
  auto clip = std::make_shared<AudioClip>(relPath, kind);
  clip->Open(assetDir_ / relPath, available_);
  return clip;
}

void AudioDevice::AdoptClip(std::shared_ptr<AudioClip> clip) {
  clips_.emplace(ClipKey(clip->path(), clip->kind()), std::move(clip));
}

int AudioDevice::activeVoices() const {
  if (!mixer_) return 0;
  return Mix_Playing(-1) + (Mix_PlayingMusic() ? 1 : 0);
}

float AudioDevice::OutputVolume(const AudioSource& source) const {
  for (std::size_t i = 0; mixer_ && i < mixer_->channels.size(); ++i) {
    const int channel = static_cast<int>(i);
    if (Playing(source, channel)) return Mix_Volume(channel, -1) / float(MIX_MAX_VOLUME);
  }
  if (Playing(source, kMusicVoice)) return Mix_VolumeMusic(-1) / float(MIX_MAX_VOLUME);
  return 0;
}

AudioDevice::Voice* AudioDevice::Owned(const AudioSource& owner, int voice) const {
  if (!mixer_) return nullptr;
  if (voice == kMusicVoice) return mixer_->music.owner == &owner ? &mixer_->music : nullptr;
  if (voice < 0 || voice >= static_cast<int>(mixer_->channels.size())) return nullptr;
  Voice& v = mixer_->channels[static_cast<std::size_t>(voice)];
  // The channel may have been handed to another source since; the chunk says whose it is now.
  return v.owner == &owner && Mix_GetChunk(voice) == v.chunk ? &v : nullptr;
}

int AudioDevice::Play(const AudioSource& owner, int voice, const AudioClip& clip, float from, bool loop, float volume) {
  if (!mixer_) return kNoVoice;
  const int started = clip.loaded() ? Start(owner, voice, clip, from, loop, volume) : kNoVoice;
  // A restart that hears nothing still ends what the source played before.
  if (started == kNoVoice) Stop(owner, voice);
  return started;
}

int AudioDevice::Start(const AudioSource& owner, int voice, const AudioClip& clip, float from, bool loop,
                       float volume) {
  Voice* v = nullptr;
  if (clip.streamed()) {
    // One music at a time: whoever played it before loses it.
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_FadeInMusicPos(clip.music(), loop ? -1 : 0, 0, from) != 0) {
      Log::Line("Music not played: " + clip.path() + " (" + Mix_GetError() + ")");
      return kNoVoice;
    }
    v = &mixer_->music;
    voice = kMusicVoice;
  } else {
    voice = PlayChunk(Owned(owner, voice) ? voice : kNoVoice, clip, from, loop, volume);
    if (voice == kNoVoice) return kNoVoice;
    v = &mixer_->channels[static_cast<std::size_t>(voice)];
  }
  v->owner = &owner;
  v->clip = &clip;
  v->from = from;
  v->loop = loop;
  v->startedMs = SDL_GetTicks64();
  v->pausedMs.reset();
  v->serial = ++mixer_->plays;
  return voice;
}

int AudioDevice::PlayChunk(int channel, const AudioClip& clip, float from, bool loop, float volume) {
  Mix_Chunk* chunk = clip.chunk();
  ChunkPtr tail;
  if (from > 0) {
    const Uint32 offset = static_cast<Uint32>(from * mixer_->frequency) * static_cast<Uint32>(mixer_->frameBytes);
    if (offset >= chunk->alen) return kNoVoice;  // starts past its end: nothing to hear
    tail.reset(Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset));
    if (!tail) return kNoVoice;
    chunk = tail.get();
  }
  if (channel == kNoVoice) channel = FreeChannel();
  // The volume goes first so the sound's first samples are already at it.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Line("Sound not played: " + clip.path() + " (" + Mix_GetError() + ")");
    return kNoVoice;
  }
  Voice& v = mixer_->channels[static_cast<std::size_t>(channel)];
  v.chunk = chunk;
  v.tail = std::move(tail);  // the previous tail is no longer on any channel
  return channel;
}

int AudioDevice::FreeChannel() const {
  int oldest = kNoVoice;
  for (int c = 0; c < static_cast<int>(mixer_->channels.size()); ++c) {
    if (!Mix_Playing(c)) return c;
    if (oldest == kNoVoice || mixer_->channels[std::size_t(c)].serial < mixer_->channels[std::size_t(oldest)].serial)
      oldest = c;
  }
  return oldest;  // all busy: the oldest sound gives way
}

bool AudioDevice::Playing(const AudioSource& owner, int voice) const {
  if (!Owned(owner, voice)) return false;
  return voice == kMusicVoice ? Mix_PlayingMusic() != 0 : Mix_Playing(voice) != 0;
}

void AudioDevice::Stop(const AudioSource& owner, int voice) {
  Voice* v = Owned(owner, voice);
  if (!v) return;
  if (voice == kMusicVoice) Mix_HaltMusic();
  else Mix_HaltChannel(voice);
  *v = Voice{};
}

void AudioDevice::SetVolume(const AudioSource& owner, int voice, float volume) {
  if (!Owned(owner, voice)) return;
  if (voice == kMusicVoice) Mix_VolumeMusic(MixerVolume(volume));
  else Mix_Volume(voice, MixerVolume(volume));
}

void AudioDevice::SetPaused(const AudioSource& owner, int voice, bool paused) {
  Voice* v = Owned(owner, voice);
  if (!v || v->pausedMs.has_value() == paused) return;
  if (paused) {
    v->pausedMs = SDL_GetTicks64();
    if (voice == kMusicVoice) Mix_PauseMusic();
    else Mix_Pause(voice);
  } else {
    v->startedMs += SDL_GetTicks64() - *v->pausedMs;
    v->pausedMs.reset();
    if (voice == kMusicVoice) Mix_ResumeMusic();
    else Mix_Resume(voice);
  }
}

float AudioDevice::Position(const AudioSource& owner, int voice) const {
  if (!Playing(owner, voice)) return 0;
  const Voice& v = *Owned(owner, voice);
  if (voice == kMusicVoice) {
    const double p = Mix_GetMusicPosition(v.clip->music());
    if (p >= 0) return static_cast<float>(p);
  }
  // The mixer does not tell where a sound is: count from when it started. A sound started at
  // an offset loops over the part after it.
  const Uint64 now = v.pausedMs.value_or(SDL_GetTicks64());
  const float elapsed = static_cast<float>(now - v.startedMs) / 1000.0f;
  const float span = v.clip->length() - v.from;
  if (span <= 0) return v.from;
  return v.from + (v.loop ? std::fmod(elapsed, span) : std::min(elapsed, span));
}

void AudioDevice::Release(const AudioSource& owner) {
  if (!mixer_) return;
  Stop(owner, kMusicVoice);
  for (int c = 0; c < static_cast<int>(mixer_->channels.size()); ++c) Stop(owner, c);
}

}  // namespace engine
