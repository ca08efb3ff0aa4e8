// Compares two pictures pixel by pixel (RGBA, 8 bits a channel): how many pixels differ by
// more than the tolerance in any channel, and the largest difference. Used to check that a
// change to the renderer leaves what it draws as it was.
//   png_diff A.png B.png [TOLERANCE=2]   exit 0: same within tolerance, 1: different, 2: error
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/Image.h"

namespace {

int Byte(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

int LargestChannelDifference(const tools::Rgba& a, const tools::Rgba& b) {
  return std::max({std::abs(Byte(a.r) - Byte(b.r)), std::abs(Byte(a.g) - Byte(b.g)), std::abs(Byte(a.b) - Byte(b.b)),
                   std::abs(Byte(a.a) - Byte(b.a))});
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
  tools::Image a, b;
  std::string error;
  if (!a.Load(argv[1], error) || !b.Load(argv[2], error)) {
    std::fprintf(stderr, "png_diff: %s\n", error.c_str());
    return 2;
  }
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    std::printf("sizes differ: %d x %d against %d x %d\n", a.Width(), a.Height(), b.Width(), b.Height());
    return 1;
  }
  long beyond = 0;
  int largest = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const int worst = LargestChannelDifference(a.At(x, y), b.At(x, y));
      largest = std::max(largest, worst);
      if (worst > tolerance) {
        if (beyond++ == 0) firstX = x, firstY = y;
      }
    }
  }
  std::printf("%ld of %d pixels differ by more than %ld (largest difference %d", beyond, a.Width() * a.Height(),
              tolerance, largest);
  if (beyond > 0) std::printf(", first at %d, %d", firstX, firstY);
  std::printf(")\n");
  return beyond > 0 ? 1 : 0;
}
