// libFuzzer target: the PNG reader on any bytes. It never crashes nor allocates past its size
// limits, every refusal says why, and what it decodes writes back and decodes to the same bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace {

// The round trip goes through a file that lives in memory and goes with the process, however it
// ends: a fork child killed at a timeout leaves nothing behind in /tmp.
const std::string& ScratchPath() {
  static const std::string path = "/proc/self/fd/" + std::to_string(memfd_create("octile-png-fuzz", 0));
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<engine::Image> image =
      engine::Image::DecodePNG(std::string_view(reinterpret_cast<const char*>(data), size), error);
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
