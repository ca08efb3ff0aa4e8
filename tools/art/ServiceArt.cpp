#include "art/ServiceArt.h"

#include <cmath>

#include "art/Paint.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

namespace tools {
namespace {

constexpr Rgba kStripeLight = {1.0f, 0.82f, 0.18f, 1};
constexpr Rgba kStripeDark = {0.10f, 0.09f, 0.16f, 1};
constexpr Rgba kFace = {0.93f, 0.93f, 0.96f, 1};

// A face inside a band of diagonal stripes `band` wide, in a `width` x `height` picture whose
// corners are rounded by `radius`; the stripes run at 45 degrees, `period` pixels apart.
Image DrawStriped(int width, int height, float band, float radius, float period) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  auto outer = [=](float x, float y) { return RoundedBoxDistance(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, radius); };
  Canvas canvas(width, height);
  canvas.Paint([&](float x, float y) {
    const float d = outer(x, y);
    if (d >= 0) return Rgba{};
    if (-d > band) return kFace;
    if (-d > band - 3) return kStripeDark;  // a thin line between the band and the face
    const float phase = std::fmod(x + y, period) / period;
    return phase < 0.5f ? kStripeLight : kStripeDark;
  });
  return canvas.ToImage();
}

}  // namespace

Image DrawAdCard() { return DrawStriped(2 * kAdCardBorder + 16, 2 * kAdCardBorder + 16, 40, 36, 48); }
Image DrawAdBanner() { return DrawStriped(2 * kAdBannerBorder + 16, 2 * kAdBannerBorder + 16, 14, 10, 24); }

}  // namespace tools
