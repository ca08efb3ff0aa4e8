#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::unique_ptr<AudioDecoder> WavDecoder::Open(RWopsPtr rw, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(rw.get(), 0, &spec, &samples, &bytes)) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<WavDecoder> decoder(new WavDecoder());
  decoder->samples_.reset(samples);
  decoder->SetFormat({spec.format, spec.channels, spec.freq});
  if (!Plausible(decoder->format())) {
    error = "unplayable WAVE format";
    return nullptr;
  }
  decoder->frames_ = bytes / decoder->frameBytes();
  return decoder;
}

int WavDecoder::Read(void* out, int frames) {
  const int n = static_cast<int>(std::clamp<std::int64_t>(frames_ - next_, 0, frames));
  if (n > 0) std::memcpy(out, samples_.get() + next_ * frameBytes(), static_cast<std::size_t>(n) * frameBytes());
  next_ += n;
  return n;
}

void WavDecoder::Seek(std::int64_t frame) { next_ = std::clamp<std::int64_t>(frame, 0, frames_); }

}  // namespace engine
