// libFuzzer target: the sound file readers (Ogg Vorbis, WAVE) and the conversion to the device's
// format. Any bytes give a reader or a reason, never a crash; a reader reads at most what is
// asked, from the start, after a seek and past the end.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/ClipReader.h"

namespace {
constexpr int kFrames = 4096;
constexpr int kReads = 8;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the device's rate, so that converting is fuzzed too.
  if (size == 0) return 0;
  const int rate = data[0] % 2 == 0 ? 44100 : 48000;
  std::string error;
  auto reader =
      engine::ClipReader::Open(engine::RWopsPtr(SDL_RWFromConstMem(data + 1, static_cast<int>(size - 1))), rate, error);
  if (!reader) {
    if (error.empty()) std::abort();  // no reader without a reason
    return 0;
  }
  // A file may claim hours: a slice from the start, from its middle and past its end.
  std::vector<std::int16_t> out(std::size_t{kFrames} * engine::ClipReader::kChannels);
  for (int i = 0; i < kReads; ++i) {
    const int got = reader->Read(out.data(), kFrames);
    if (got < 0 || got > kFrames) std::abort();
    if (got < kFrames) break;
  }
  for (std::int64_t at : {reader->frames() / 2, reader->frames() + 100}) {
    reader->Seek(at);
    if (const int got = reader->Read(out.data(), kFrames); got < 0 || got > kFrames) std::abort();
  }
  return 0;
}
