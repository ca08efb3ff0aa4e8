// Compares two pictures pixel by pixel (RGBA, 8 bits a channel): how many pixels differ by
// more than the tolerance in any channel, and the largest difference. Used to check that a
// change to the renderer leaves what it draws as it was.
//   png_diff A.png B.png [TOLERANCE=2]   exit 0: same within tolerance, 1: different, 2: error
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface LoadRgba(const char* path) {
  Surface loaded(IMG_Load(path));
  if (!loaded) {
    std::fprintf(stderr, "png_diff: cannot read %s: %s\n", path, IMG_GetError());
    return nullptr;
  }
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: png_diff A.png B.png [TOLERANCE=2]\n");
    return 2;
  }
  char* end = nullptr;
  const long tolerance = argc == 4 ? std::strtol(argv[3], &end, 10) : 2;
  if (argc == 4 && (*end != '\0' || tolerance < 0 || tolerance > 255)) {
    std::fprintf(stderr, "png_diff: the tolerance is a whole number from 0 to 255\n");
    return 2;
  }
  const Surface a = LoadRgba(argv[1]), b = LoadRgba(argv[2]);
  if (!a || !b) return 2;
  if (a->w != b->w || a->h != b->h) {
    std::printf("sizes differ: %d x %d against %d x %d\n", a->w, a->h, b->w, b->h);
    return 1;
  }
  long beyond = 0;
  int largest = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < a->h; ++y) {
    const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x) {
      int worst = 0;
      for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(pa[x * 4 + c] - pb[x * 4 + c]));
      largest = std::max(largest, worst);
      if (worst > tolerance) {
        if (beyond++ == 0) firstX = x, firstY = y;
      }
    }
  }
  std::printf("%ld of %d pixels differ by more than %ld (largest difference %d", beyond, a->w * a->h, tolerance,
              largest);
  if (beyond > 0) std::printf(", first at %d, %d", firstX, firstY);
  std::printf(")\n");
  return beyond > 0 ? 1 : 0;
}
