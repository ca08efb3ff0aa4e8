// The sound output (SDL_mixer). Without a device the game runs silently. (Being built.)
#pragma once

#include <filesystem>

namespace engine {

class AudioDevice {
 public:
  AudioDevice(std::filesystem::path assetDir, bool enabled);
  ~AudioDevice();
  bool available() const { return available_; }

 private:
  bool available_ = false;
};

}  // namespace engine
