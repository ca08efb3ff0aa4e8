// A sound from the asset folder: short ones decoded into memory, long ones (music) streamed
// from their file. The audio device caches and owns the mixer data; a clip it could not load
// stays silent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip {
 public:
  enum class Kind : std::uint8_t { Sound, Stream };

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

  // Checks the file (a missing one is logged) and, when `decode`, loads it into the mixer.
  void Open(const std::filesystem::path& file, bool decode);
  // Frees the mixer data before the mixer closes; the clip is silent afterwards.
  void Unload();
  Mix_Chunk* chunk() const;
  _Mix_Music* music() const;

  std::string path_;
  Kind kind_;
  float length_ = 0;
  std::unique_ptr<Data> data_;
};

}  // namespace engine
