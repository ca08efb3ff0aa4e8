// A sound from the asset folder: short ones decoded into memory, long ones (music, and sounds
// over kReadAsPlayedSeconds) read from their file as they play, both in the audio device's
// format. The device caches the clips; a clip it
// could not load stays silent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ClipReader;

class AudioClip {
 public:
  enum class Kind : std::uint8_t { Sound, Stream };
  static constexpr double kReadAsPlayedSeconds = 1.5;

  // The clip at `relPath` under the asset folder, loaded once per path and kind by the current
  // audio device. With no device, or a file that is missing or unreadable: a silent clip.
  static std::shared_ptr<const AudioClip> Load(const std::string& relPath, Kind kind = Kind::Sound);

  // A silent clip; the device fills in what it loads.
  AudioClip(std::string path, Kind kind);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& path() const { return path_; }
  Kind kind() const { return kind_; }
  bool streamed() const { return kind_ == Kind::Stream; }
  bool loaded() const;
  float length() const { return length_; }  // seconds; 0 when silent

 private:
  friend class AudioDevice;
  struct Data;

  // Checks the file (a missing one is logged) and, unless `rate` is 0, decodes a sound or opens
  // a stream for the device's `rate` frames a second.
  void Open(const std::filesystem::path& file, int rate);
  // Frees what was loaded once the device no longer plays it; the clip is silent afterwards.
  void Unload();
  // A sound's interleaved stereo samples; empty when silent or read as it plays.
  const std::vector<std::int16_t>& samples() const;
  // The reader of a stream, or a long sound's first; null otherwise. The device's mixer alone
  // reads them.
  ClipReader* stream() const;
  // Main thread, a long sound: its `i`-th reader, the next one opened when `i` is how many it
  // has (sources playing it at once each need one; the game never plays one twice at once).
  // Null when it is not a long sound or the file cannot be opened again.
  ClipReader* reader(std::size_t i) const;

  std::string path_;
  Kind kind_;
  float length_ = 0;
  std::unique_ptr<Data> data_;
};

}  // namespace engine
