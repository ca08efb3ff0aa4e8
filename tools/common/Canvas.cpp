// Supersampled painting, Porter-Duff "over", separable Gaussian blur and colour bleeding.
#include "common/Canvas.h"

#include <cmath>

namespace tools {
namespace {

constexpr int kSamples = 4;
constexpr int kBleedPasses = 8;

Rgba Composite(const Rgba& under, const Rgba& top) {
  const float keep = 1.0f - top.a;
  return {top.r + under.r * keep, top.g + under.g * keep, top.b + under.b * keep,
          top.a + under.a * keep};
}

std::vector<float> GaussianKernel(float sigma) {
  const int radius = static_cast<int>(std::ceil(sigma * 3.0f));
  std::vector<float> kernel(2 * radius + 1);
  float sum = 0.0f;
  for (int i = -radius; i <= radius; ++i) {
    kernel[i + radius] = std::exp(-0.5f * (i * i) / (sigma * sigma));
    sum += kernel[i + radius];
  }
  for (float& k : kernel) k /= sum;
  return kernel;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::Paint(const Shader& shader) {
  const float step = 1.0f / kSamples;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Rgba sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Rgba c = shader(x + (sx + 0.5f) * step, y + (sy + 0.5f) * step);
          sum.r += c.r * c.a;
          sum.g += c.g * c.a;
          sum.b += c.b * c.a;
          sum.a += c.a;
        }
      }
      const float n = 1.0f / (kSamples * kSamples);
      At(x, y) = Composite(At(x, y), {sum.r * n, sum.g * n, sum.b * n, sum.a * n});
    }
  }
}

void Canvas::Over(const Canvas& top) {
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = Composite(pixels_[i], top.pixels_[i]);
}

Canvas Canvas::Blurred(float sigma) const {
  const std::vector<float> kernel = GaussianKernel(sigma);
  const int radius = static_cast<int>(kernel.size() / 2);
  auto blurPass = [&](const Canvas& from, int dx, int dy) {
    Canvas to(width_, height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Rgba sum;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = x + k * dx;
          const int sy = y + k * dy;
          if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
          const Rgba& c = from.At(sx, sy);
          const float w = kernel[k + radius];
          sum.r += c.r * w;
          sum.g += c.g * w;
          sum.b += c.b * w;
          sum.a += c.a * w;
        }
        to.At(x, y) = sum;
      }
    }
    return to;
  };
  return blurPass(blurPass(*this, 1, 0), 0, 1);
}

Image Canvas::ToImage() const {
  Image image(width_, height_);
  std::vector<bool> known(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = At(x, y);
      if (p.a <= 1.0f / 512.0f) continue;
      image.At(x, y) = {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
      known[static_cast<size_t>(y) * width_ + x] = true;
    }
  }
  // Grow the colours of visible pixels into their transparent neighbours, a ring a pass;
  // beyond that no filter reaches.
  for (int pass = 0; pass < kBleedPasses; ++pass) {
    std::vector<bool> next = known;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (known[static_cast<size_t>(y) * width_ + x]) continue;
        Rgba sum;
        int count = 0;
        for (int ny = y - 1; ny <= y + 1; ++ny) {
          for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            if (!known[static_cast<size_t>(ny) * width_ + nx]) continue;
            const Rgba& c = image.At(nx, ny);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
            ++count;
          }
        }
        if (count == 0) continue;
        image.At(x, y) = {sum.r / count, sum.g / count, sum.b / count, 0.0f};
        next[static_cast<size_t>(y) * width_ + x] = true;
      }
    }
    known = std::move(next);
  }
  return image;
}

}  // namespace tools
