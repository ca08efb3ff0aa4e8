// A signed distance field built from a coverage mask, so shapes known only as pixels (such
// as rasterised letters) can be outlined, grown and bevelled like the geometric ones.
#pragma once

#include <vector>

namespace tools {

class DistanceField {
 public:
  DistanceField() = default;
  // `coverage` holds width x height values in [0, 1], row by row; a value of 0.5 or more is
  // inside. Distances are measured in mask pixels and divided by `scale`, so a mask drawn
  // `scale` times finer than the sprite gives distances in sprite pixels.
  DistanceField(const std::vector<float>& coverage, int width, int height, float scale);

  // Signed distance to the shape's edge at sprite point (x, y), negative inside, bilinear
  // between mask pixels; outside the mask the distance grows with the way out.
  float At(float x, float y) const;

 private:
  float Cell(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  float scale_ = 1.0f;
  std::vector<float> distance_;
};

}  // namespace tools
