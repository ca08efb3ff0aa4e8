#include "engine/audio/AudioDecoder.h"

#include <cstring>

#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavDecoder.h"

namespace engine {

namespace {
constexpr int kMaxChannels = 8;
// No sound is recorded below telephone rates; converting from a rate of a few frames a second
// would take SDL seconds per buffer.
constexpr int kMinRate = 4000;
constexpr int kMaxRate = 384000;
}  // namespace

std::unique_ptr<AudioDecoder> AudioDecoder::Open(RWopsPtr rw, std::string& error) {
  if (!rw) {
    error = *SDL_GetError() ? SDL_GetError() : "cannot be opened";
    return nullptr;
  }
  char magic[4] = {};
  const bool read = SDL_RWread(rw.get(), magic, sizeof magic, 1) == 1;
  if (!read || SDL_RWseek(rw.get(), 0, RW_SEEK_SET) != 0) {
    error = "too short";
    return nullptr;
  }
  if (std::memcmp(magic, "OggS", 4) == 0) return VorbisDecoder::Open(std::move(rw), error);
  if (std::memcmp(magic, "RIFF", 4) == 0) return WavDecoder::Open(std::move(rw), error);
  error = "neither Ogg Vorbis nor WAVE";
  return nullptr;
}

bool AudioDecoder::Plausible(const Format& format) {
  return format.channels >= 1 && format.channels <= kMaxChannels && format.rate >= kMinRate && format.rate <= kMaxRate;
}

}  // namespace engine
