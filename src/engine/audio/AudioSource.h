// A component that plays one clip on the audio device: volume, loop, play on creation and the
// playback position. Without a device it keeps its bookkeeping and plays nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public ComponentT<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);  // settings only, never what it plays
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops the old one.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1; a playing sound changes at once.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  // Plays each time the source becomes enabled and active with a clip (so also when created).
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Seconds into the clip: where it plays now, or where the next Play starts.
  float time() const;
  // While playing, jumps there; else the next Play starts there.
  void SetTime(float seconds);

  // From `time` (0 unless set), restarting a sound that is playing.
  void Play();
  void Stop();
  bool isPlaying() const;

  // Plays asked for, heard or not, and the frame of the last one: lets tests and the state
  // snapshot follow sounds on a silent run.
  std::uint64_t playCount() const { return playCount_; }
  std::uint64_t lastPlayFrame() const { return lastPlayFrame_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void PlayFrom(float from);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  float startTime_ = 0;
  int voice_ = -1;  // the device's id of what this source plays
  std::uint64_t playCount_ = 0;
  std::uint64_t lastPlayFrame_ = 0;
};

}  // namespace engine
