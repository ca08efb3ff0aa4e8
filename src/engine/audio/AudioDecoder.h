// A sound file's samples in the file's own format, read in order from where the last seek left
// them. Open tells the formats apart by their first bytes: Ogg Vorbis and WAVE.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/SdlHandles.h"

namespace engine {

class AudioDecoder {
 public:
  struct Format {
    SDL_AudioFormat sample = AUDIO_S16SYS;
    int channels = 0;
    int rate = 0;
  };

  // The decoder of the file `rw` holds (taken over), or null with the reason in `error`.
  static std::unique_ptr<AudioDecoder> Open(RWopsPtr rw, std::string& error);

  virtual ~AudioDecoder() = default;
  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;

  const Format& format() const { return format_; }
  int frameBytes() const { return format_.channels * (SDL_AUDIO_BITSIZE(format_.sample) / 8); }
  // The length in frames, as the file tells it.
  virtual std::int64_t frames() const = 0;
  // Up to `frames` frames into `out`: fewer only at the end of the samples (or where the file
  // breaks off), then 0.
  virtual int Read(void* out, int frames) = 0;
  // The next Read starts at `frame`; past the end (or failing) it reads nothing.
  virtual void Seek(std::int64_t frame) = 0;

 protected:
  AudioDecoder() = default;
  void SetFormat(const Format& format) { format_ = format; }
  // Lengths beyond this (about 18 days at 44.1 kHz) are a broken file's.
  static constexpr std::int64_t kMaxFrames = std::int64_t{1} << 36;

  // Channel counts and rates a decoder accepts from a file.
  static bool Plausible(const Format& format);

 private:
  Format format_;
};

}  // namespace engine
