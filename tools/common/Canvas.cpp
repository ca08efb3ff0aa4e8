// Supersampled painting, Porter-Duff "over", separable Gaussian blur and colour bleeding.
// Rows are shared out among threads; every pixel is computed alone, so the result does not
// depend on how many there are.
#include "common/Canvas.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace tools {
namespace {

// Layers are built up in premultiplied colour: Paint averages shader samples and Over merges other
// layers, both through Composite, while Blurred returns a filtered copy. ToImage comes last,
// dividing the alpha out again and spreading colour into the transparent surroundings. Paint and
// Blurred split their rows with ForEachRow, where each pixel is written by just one thread.
constexpr int kBleedPasses = 8;

// Both colours must be premultiplied. Half-covered red (0.5, 0, 0, 0.5) over opaque white gives
// (1, 0.5, 0.5, 1).
Rgba Composite(const Rgba& under, const Rgba& top) {
  const float keep = 1.0f - top.a;
  return {top.r + under.r * keep, top.g + under.g * keep, top.b + under.b * keep, top.a + under.a * keep};
}

// The kernel reaches three sigmas each way, so sigma 2 gives radius 6 and 13 weights. Dividing by
// the sum keeps flat areas at their level. Sigma must be above zero, as it is a divisor.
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

// Runs `row(y)` for every y in [0, height), the rows dealt out in turn among the threads
// (neighbouring rows cost about the same, so the threads finish together).
template <class Row>
void ForEachRow(int height, const Row& row) {
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
  // A jthread joins when destroyed, so the function returns only after all rows are done and the
  // captured references stay valid until then.
  std::vector<std::jthread> workers;
  for (int first = 0; first < std::min(threads, height); ++first) {
    workers.emplace_back([&row, first, threads, height] {
      for (int y = first; y < height; y += threads) row(y);
    });
  }
}

}  // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::Paint(const Shader& shader, int samples) {
  const float step = 1.0f / samples;
  ForEachRow(height_, [&](int y) {
    for (int x = 0; x < width_; ++x) {
      Rgba sum;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit at the centres of their sub-cells: with 4 per side, at 0.125, 0.375, 0.625
          // and 0.875 of the pixel.
          const Rgba c = shader(x + (sx + 0.5f) * step, y + (sy + 0.5f) * step);
          // Weighting by alpha keeps the colour of a transparent sample from tinting the edge.
          sum.r += c.r * c.a;
          sum.g += c.g * c.a;
          sum.b += c.b * c.a;
          sum.a += c.a;
        }
      }
      const float n = 1.0f / static_cast<float>(samples * samples);
      At(x, y) = Composite(At(x, y), {sum.r * n, sum.g * n, sum.b * n, sum.a * n});
    }
  });
}

void Canvas::Over(const Canvas& top) {
  for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = Composite(pixels_[i], top.pixels_[i]);
}

void Canvas::Over(const Image& picture, int left, int top) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const int cx = left + x;
      const int cy = top + y;
      if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
      const Rgba& p = picture.At(x, y);
      // The picture holds straight alpha, so it is premultiplied before compositing.
      At(cx, cy) = Composite(At(cx, cy), {p.r * p.a, p.g * p.a, p.b * p.a, p.a});
    }
  }
}

// A Gaussian splits into a horizontal and a vertical pass, so radius 6 costs 26 reads per pixel
// instead of 169. Each pass writes a new canvas, because neighbours still need the unblurred
// values.
Canvas Canvas::Blurred(float sigma) const {
  const std::vector<float> kernel = GaussianKernel(sigma);
  const int radius = static_cast<int>(kernel.size() / 2);
  auto blurPass = [&](const Canvas& from, int dx, int dy) {
    Canvas to(width_, height_);
    ForEachRow(height_, [&](int y) {
      for (int x = 0; x < width_; ++x) {
        Rgba sum;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = x + k * dx;
          const int sy = y + k * dy;
          // Points off the canvas count as transparent and the weights are not rescaled, so shapes
          // touching the border fade there.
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
    });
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
      // Alpha this low rounds to 0 in 8 bits anyway, and dividing by it would magnify noise in the
      // colour.
      if (p.a <= 1.0f / 512.0f) continue;
      image.At(x, y) = {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
      known[static_cast<size_t>(y) * width_ + x] = true;
    }
  }
  // Grow the colours of visible pixels into their transparent neighbours, a ring a pass;
  // beyond that no filter reaches.
  for (int pass = 0; pass < kBleedPasses; ++pass) {
    // Marking into a copy stops pixels filled in this pass from feeding others in the same pass,
    // so growth is one ring whatever the scan order.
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
        // Alpha stays 0: only the hidden colour changes.
        image.At(x, y) = {sum.r / count, sum.g / count, sum.b / count, 0.0f};
        next[static_cast<size_t>(y) * width_ + x] = true;
      }
    }
    known = std::move(next);
  }
  return image;
}

}  // namespace tools
