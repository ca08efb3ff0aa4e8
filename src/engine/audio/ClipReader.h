// A sound file's samples as the device plays them: 16-bit stereo at the device's rate, converted
// from the file's own format on the way when that differs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"

namespace engine {

class ClipReader {
 public:
  static constexpr int kChannels = 2;

  // The reader of `file` at `rate` frames a second, or null with `error` naming the file and the
  // fault (missing, not a regular file, empty, too large, not a sound, damaged).
  static std::unique_ptr<ClipReader> Open(const std::filesystem::path& file, int rate, std::string& error);
  // The same over a file already open (fuzzing, tests).
  static std::unique_ptr<ClipReader> Open(RWopsPtr rw, int rate, std::string& error);

  int rate() const { return rate_; }
  // The length in frames at the device's rate, as the file tells it.
  std::int64_t frames() const;
  // Up to `frames` frames into `out`: fewer only at the end, then 0.
  int Read(std::int16_t* out, int frames);
  // The next Read starts `frame` frames (at the device's rate) into the clip.
  void Seek(std::int64_t frame);

  // Reads a little and goes back to the start: what the decoder and the converter allocate for
  // reading is allocated now, not later in the audio callback.
  void Warm();
  // All of the clip's samples from the start, read until its end.
  std::vector<std::int16_t> ReadAll();

 private:
  ClipReader(std::unique_ptr<AudioDecoder> decoder, int rate);
  int ReadConverted(std::int16_t* out, int frames);
  // The decoder is at its end: what it gave comes out of the converter, then nothing.
  void Drain();
  std::int64_t ToDevice(std::int64_t fileFrame) const;

  std::unique_ptr<const std::string> bytes_;  // the whole file, when opened by path; outlives the decoder
  std::unique_ptr<AudioDecoder> decoder_;
  int rate_;
  AudioStreamPtr convert_;             // null when the file has the device's format
  std::vector<std::uint8_t> decoded_;  // the file's samples on their way into `convert_`
  // Converting: the file frame decoded next, the device frame read next, and once the decoder's
  // last samples are in `convert_`, the device frame they end at.
  std::int64_t fed_ = 0;
  std::int64_t next_ = 0;
  std::int64_t end_ = 0;
  bool drained_ = false;
};

}  // namespace engine
