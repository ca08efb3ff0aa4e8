// The sound output: opens SDL's audio device, caches clips and plays them for audio sources on
// its voices, mixed by the engine.
// Without a device (none found, or audio turned off) the game runs silently and says so once.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

class AudioDevice {
 public:
  static constexpr int kFrequency = 44100;  // asked for; the device may play at another rate
  static constexpr int kChannels = 32;      // sounds that can play at once, besides the music

  AudioDevice(std::filesystem::path assetDir, bool enabled);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The device made last and still alive, or null (logic tests run without one).
  static AudioDevice* Current();

  bool available() const { return available_; }
  const std::filesystem::path& assetDir() const { return assetDir_; }

  // See AudioClip::Load.
  std::shared_ptr<const AudioClip> LoadClip(const std::string& relPath, AudioClip::Kind kind);
  bool HasClip(const std::string& relPath, AudioClip::Kind kind) const;
  // Any thread: the clip decoded as LoadClip would (silent when it cannot be), not yet cached.
  std::shared_ptr<AudioClip> DecodeClip(const std::string& relPath, AudioClip::Kind kind) const;
  // Main thread: a clip DecodeClip made becomes the one LoadClip gives for its path and kind.
  void AdoptClip(std::shared_ptr<AudioClip> clip);

  // Sounds and music playing now (a paused one counts).
  int activeVoices() const;
  // The volume (0..1) the mixer plays this source's voice at; 0 when it plays nothing.
  float OutputVolume(const AudioSource& source) const;

 private:
  friend class AudioSource;
  struct Output;

  // Voice ids kept by a source: a sound channel (0 to kChannels - 1), the music or none.
  static constexpr int kNoVoice = -1;
  static constexpr int kMusicVoice = kChannels;

  // Starts `clip` for `owner` `from` seconds in; reuses `voice` when it is still the owner's,
  // else takes a free channel (or the oldest one). Returns the voice id, kNoVoice on failure.
  int Play(const AudioSource& owner, int voice, const AudioClip& clip, float from, bool loop, float volume);
  bool Playing(const AudioSource& owner, int voice) const;
  void Stop(const AudioSource& owner, int voice);
  void SetVolume(const AudioSource& owner, int voice, float volume);
  void SetPaused(const AudioSource& owner, int voice, bool paused);
  float Position(const AudioSource& owner, int voice) const;
  // The source is going away: stops whatever it plays.
  void Release(const AudioSource& owner);

  int Start(const AudioSource& owner, int voice, const AudioClip& clip, float from, bool loop, float volume);
  bool Owned(const AudioSource& owner, int voice) const;
  // Playing and Stop with the device's lock already held.
  bool PlayingLocked(const AudioSource& owner, int voice) const;
  void StopLocked(const AudioSource& owner, int voice);

  std::filesystem::path assetDir_;
  std::unique_ptr<Output> output_;  // null while unavailable
  bool available_ = false;
  int rate_ = 0;                            // the device's frames a second
  std::vector<const AudioSource*> owners_;  // per voice: who played it last
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  AudioDevice* previous_ = nullptr;
};

}  // namespace engine
