// RIFF/WAVE with one "fmt " and one "data" chunk, little-endian by hand.
#include "audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "audio/Synth.h"

namespace tools {
namespace {

// Writes the header field by field, then the frames as interleaved left and right 16-bit samples.
// Put32 is two Put16 calls, low half first, so the byte order does not depend on the machine.
// ToPcm draws its dither from one generator shared by the whole file.
void Put16(std::ofstream& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xffff));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// The difference of two uniform draws is triangular, within one 16-bit step of zero. Clamping
// after the dither keeps full scale at 32767 or -32767.
int16_t ToPcm(float value, Synth& noise) {
  const float dither = (noise.Random() - noise.Random()) / 32768.0f;
  const float scaled = std::clamp(value + dither, -1.0f, 1.0f) * 32767.0f;
  return static_cast<int16_t>(std::lround(scaled));
}

}  // namespace

bool WriteWav(const AudioBuffer& buffer, const std::string& path, std::string& error) {
  constexpr uint16_t kChannels = 2;
  constexpr uint16_t kBits = 16;
  const auto dataBytes = static_cast<uint32_t>(buffer.Frames() * kChannels * kBits / 8);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 100 frames make 400 data bytes, so 436 here.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * kChannels * kBits / 8);
  Put16(out, kChannels * kBits / 8);
  Put16(out, kBits);
  out.write("data", 4);
  Put32(out, dataBytes);
  Synth noise(0x5eed);
  for (size_t i = 0; i < buffer.Frames(); ++i) {
    Put16(out, static_cast<uint16_t>(ToPcm(buffer.Left(i), noise)));
    Put16(out, static_cast<uint16_t>(ToPcm(buffer.Right(i), noise)));
  }
  if (!out) {
    error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

}  // namespace tools
