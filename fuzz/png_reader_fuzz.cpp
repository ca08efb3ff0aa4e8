// libFuzzer target: the PNG reader on any bytes. It never crashes nor allocates past its size
// limits, every refusal says why, and what it decodes writes back and decodes to the same bytes.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace {

// The reader takes a path: one file of this process's own, rewritten for every input and
// removed at exit.
struct Scratch {
  std::string path = "/tmp/octile-png-fuzz-" + std::to_string(getpid()) + ".png";
  ~Scratch() { std::remove(path.c_str()); }
};
const std::string& ScratchPath() {
  static const Scratch scratch;
  return scratch.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(ScratchPath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  const std::optional<engine::Image> image = engine::Image::LoadPNG(ScratchPath(), error);
  if (!image) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (image->width() <= 0 || image->height() <= 0 || image->width() > 16384 || image->height() > 16384)
    __builtin_trap();
  if (!image->SavePNG(ScratchPath(), error)) __builtin_trap();
  const std::optional<engine::Image> back = engine::Image::LoadPNG(ScratchPath(), error);
  const std::size_t bytes = static_cast<std::size_t>(image->width()) * image->height() * 4;
  if (!back || back->width() != image->width() || back->height() != image->height() ||
      !std::equal(image->data(), image->data() + bytes, back->data()))
    __builtin_trap();
  return 0;
}
