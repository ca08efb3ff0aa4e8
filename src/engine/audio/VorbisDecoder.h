// Ogg Vorbis through libvorbisfile, reading its file as it decodes.
#pragma once

#include <vorbis/vorbisfile.h>

#include "engine/audio/AudioDecoder.h"

namespace engine {

class VorbisDecoder final : public AudioDecoder {
 public:
  // See AudioDecoder::Open.
  static std::unique_ptr<AudioDecoder> Open(RWopsPtr rw, std::string& error);
  ~VorbisDecoder() override;

  std::int64_t frames() const override { return frames_; }
  int Read(void* out, int frames) override;
  void Seek(std::int64_t frame) override;

 private:
  explicit VorbisDecoder(RWopsPtr rw);

  RWopsPtr rw_;
  OggVorbis_File file_{};
  std::int64_t frames_ = 0;
  bool ended_ = false;
};

}  // namespace engine
