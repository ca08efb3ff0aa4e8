// The voices the audio device plays, summed into its buffer: sounds from samples decoded before
// or read from their file as they play (long ones), and one music voice read from its file.
// 16-bit stereo throughout. Not thread-safe: the device calls it under its lock. Nothing here
// allocates once it is made.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class ClipReader;

class VoiceMixer {
 public:
  static constexpr int kChannels = 2;
  // Interleaved stereo frames.
  struct Samples {
    const std::int16_t* data = nullptr;
    std::int64_t frames = 0;
  };

  // `sounds` sound voices, then the music voice.
  explicit VoiceMixer(int sounds);

  int musicVoice() const { return static_cast<int>(voices_.size()) - 1; }
  // A sound voice that plays nothing, else the one started longest ago.
  int FreeVoice() const;
  // Starts `samples` on the sound voice `voice`, `from` frames in; a loop goes back to `from`.
  // False, and nothing changed, when `from` is not before the end.
  bool PlaySound(int voice, Samples samples, std::int64_t from, bool loop, float volume);
  // Starts the music voice on `reader` `from` frames in (the reader seeks at the next mix); a
  // loop goes back to the start. Whatever the voice played before ends.
  void PlayMusic(ClipReader& reader, std::int64_t from, bool loop, float volume);
  // Starts the sound voice `voice` on `reader` `from` frames in; a loop goes back to `from`, as
  // a decoded sound's does. A reader is read by one voice at a time: another voice on it ends.
  void PlayStream(int voice, ClipReader& reader, std::int64_t from, bool loop, float volume);

  // For any voice, sound or music.
  void Stop(int voice);
  void SetPaused(int voice, bool paused);
  // Clamped to 0..1.
  void SetVolume(int voice, float volume);
  bool playing(int voice) const { return voices_[Index(voice)].playing; }  // a paused one counts
  float volume(int voice) const { return voices_[Index(voice)].volume; }
  // Frames into its samples (or its file) where the next mix goes on.
  std::int64_t position(int voice) const { return voices_[Index(voice)].position; }
  int active() const;
  // Whether a voice is reading `reader`.
  bool reading(const ClipReader& reader) const;

  // `frames` frames into `out`: every voice that plays and is not paused, at its volume, summed
  // and saturated. Voices that reach their end stop or loop.
  void Mix(std::int16_t* out, int frames);

 private:
  static constexpr int kBlock = 256;  // frames summed at a time
  static constexpr int kUnity = 1 << 16;

  struct Voice {
    Samples samples;
    ClipReader* reader = nullptr;  // a stream's
    std::int64_t position = 0;
    std::int64_t loopStart = 0;
    float volume = 1;
    std::int32_t gain = kUnity;  // `volume` in 1/65536 steps
    bool playing = false;
    bool paused = false;
    bool loop = false;
    bool seek = false;  // the reader is not at `position` yet
    std::uint64_t serial = 0;
  };

  static std::size_t Index(int voice) { return static_cast<std::size_t>(voice); }
  void Start(Voice& v, std::int64_t from, bool loop, float volume);
  static void End(Voice& v);
  static void SetGain(Voice& v, float volume);
  void MixSound(Voice& v, int frames);
  void MixStream(Voice& v, int frames);
  void StartStream(Voice& v, ClipReader& reader, std::int64_t from, std::int64_t loopStart, bool loop, float volume);
  // Adds `frames` frames of `from` at `gain` into the block's sum, `at` frames in.
  void Add(const std::int16_t* from, int frames, int at, std::int32_t gain);

  std::vector<Voice> voices_;
  std::uint64_t plays_ = 0;
  std::array<std::int32_t, kBlock * kChannels> sum_{};
  std::array<std::int16_t, kBlock * kChannels> read_{};  // a stream's samples for one block
};

}  // namespace engine
