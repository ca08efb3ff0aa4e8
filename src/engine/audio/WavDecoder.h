// WAVE through SDL: the file is read whole (SDL decodes its compressed kinds to plain samples).
#pragma once

#include "engine/audio/AudioDecoder.h"

namespace engine {

class WavDecoder final : public AudioDecoder {
 public:
  // See AudioDecoder::Open.
  static std::unique_ptr<AudioDecoder> Open(RWopsPtr rw, std::string& error);

  std::int64_t frames() const override { return frames_; }
  int Read(void* out, int frames) override;
  void Seek(std::int64_t frame) override;

 private:
  WavDecoder() = default;

  WavBufferPtr samples_;
  std::int64_t frames_ = 0;
  std::int64_t next_ = 0;
};

}  // namespace engine
