#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Whether every chunk after the RIFF header fits in the file. SDL allocates what a chunk claims
// before it reads it: a broken length would ask for up to 4 GiB.
bool ChunksFit(SDL_RWops* rw) {
  const Sint64 size = SDL_RWsize(rw);
  constexpr Sint64 kRiffHeader = 12, kChunkHeader = 8;
  Sint64 at = kRiffHeader;
  bool fit = size >= kRiffHeader;
  while (fit && at + kChunkHeader <= size) {
    fit = SDL_RWseek(rw, at + 4, RW_SEEK_SET) == at + 4;  // past the chunk's name
    const Sint64 length = SDL_ReadLE32(rw);
    fit = fit && at + kChunkHeader + length <= size;
    at += kChunkHeader + length + (length & 1);  // chunks are padded to even lengths
  }
  return SDL_RWseek(rw, 0, RW_SEEK_SET) == 0 && fit;
}
}  // namespace

std::unique_ptr<AudioDecoder> WavDecoder::Open(RWopsPtr rw, std::string& error) {
  if (!ChunksFit(rw.get())) {
    error = "a WAVE chunk is longer than the file";
    return nullptr;
  }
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
