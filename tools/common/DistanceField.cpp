// Exact Euclidean distance transform (Felzenszwalb and Huttenlocher's lower envelope of
// parabolas), once to the inside and once to the outside, refined by the mask's coverage.
#include "common/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tools {
namespace {

constexpr double kFar = 1e20;

// One row or column: squared distances to the nearest zero of `f` (0 on features, kFar
// elsewhere), in place.
void Transform1D(std::vector<double>& f, std::vector<double>& d, std::vector<int>& v, std::vector<double>& z) {
  const int n = static_cast<int>(f.size());
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<double>::infinity();
  z[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    // Drop the parabolas the new one hides; z[0] = -infinity ends the search.
    double s = 0;
    for (;;) {
      const int p = v[k];
      s = ((f[q] + static_cast<double>(q) * q) - (f[p] + static_cast<double>(p) * p)) / (2.0 * (q - p));
      if (s > z[k]) break;
      --k;
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<double>::infinity();
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const double dq = q - v[k];
    d[q] = dq * dq + f[v[k]];
  }
}

// Squared distance of every pixel to the nearest pixel where `feature` holds.
std::vector<double> SquaredDistances(const std::vector<bool>& feature, int width, int height) {
  std::vector<double> grid(feature.size());
  for (size_t i = 0; i < feature.size(); ++i) grid[i] = feature[i] ? 0.0 : kFar;
  const int longest = std::max(width, height);
  std::vector<double> f(longest), d(longest), z(longest + 1);
  std::vector<int> v(longest);
  auto pass = [&](int count, int length, auto index) {
    f.resize(length);
    d.resize(length);
    for (int line = 0; line < count; ++line) {
      for (int i = 0; i < length; ++i) f[i] = grid[index(line, i)];
      Transform1D(f, d, v, z);
      for (int i = 0; i < length; ++i) grid[index(line, i)] = d[i];
    }
  };
  pass(height, width, [&](int row, int i) { return static_cast<size_t>(row) * width + i; });
  pass(width, height, [&](int col, int i) { return static_cast<size_t>(i) * width + col; });
  return grid;
}

}  // namespace

DistanceField::DistanceField(const std::vector<float>& coverage, int width, int height, float scale)
    : width_(width), height_(height), scale_(scale), distance_(coverage.size()) {
  std::vector<bool> inside(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) inside[i] = coverage[i] >= 0.5f;
  std::vector<bool> outside(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) outside[i] = !inside[i];
  const std::vector<double> toInside = SquaredDistances(inside, width, height);
  const std::vector<double> toOutside = SquaredDistances(outside, width, height);
  for (size_t i = 0; i < coverage.size(); ++i) {
    // The edge lies half a pixel from the nearest pixel across it; on the rim itself the
    // coverage places it more finely.
    float d = static_cast<float>(inside[i] ? 0.5 - std::sqrt(toOutside[i]) : std::sqrt(toInside[i]) - 0.5);
    if (coverage[i] > 0.0f && coverage[i] < 1.0f && std::abs(d) <= 1.0f) d = 0.5f - coverage[i];
    distance_[i] = d / scale;
  }
}

float DistanceField::Cell(int x, int y) const {
  const int cx = std::clamp(x, 0, width_ - 1);
  const int cy = std::clamp(y, 0, height_ - 1);
  const float d = distance_[static_cast<size_t>(cy) * width_ + cx];
  if (cx == x && cy == y) return d;
  return d + std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy)) / scale_;
}

float DistanceField::At(float x, float y) const {
  if (distance_.empty()) return static_cast<float>(kFar);
  const float fx = x * scale_ - 0.5f;
  const float fy = y * scale_ - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0;
  const float ty = fy - y0;
  const float top = Cell(x0, y0) + (Cell(x0 + 1, y0) - Cell(x0, y0)) * tx;
  const float bottom = Cell(x0, y0 + 1) + (Cell(x0 + 1, y0 + 1) - Cell(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace tools
