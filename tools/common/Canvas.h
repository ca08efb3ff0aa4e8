// A premultiplied float RGBA drawing surface: shaders are sampled 4x4 per pixel (by default)
// for anti-aliased edges, layers are blurred for soft shadows and glows, and the result becomes
// a straight-alpha Image.
#pragma once

#include <functional>
#include <vector>

#include "common/Image.h"
#include "common/Rgba.h"

namespace tools {

class Canvas {
 public:
  // Straight colour and alpha at a sample point, in pixel coordinates (pixel (0, 0) spans
  // [0, 1) x [0, 1)). Alpha 0 means "nothing here".
  using Shader = std::function<Rgba(float x, float y)>;

  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Averages samples x samples points of `shader` per pixel and composites the result over
  // the canvas; layers that are blurred afterwards need fewer. The shader is called from
  // several threads at once: it must only read shared state.
  void Paint(const Shader& shader, int samples = 4);
  // Composites `top` (same size) over the canvas.
  void Over(const Canvas& top);
  // Composites a straight-alpha picture with its top-left corner at (left, top).
  void Over(const Image& picture, int left, int top);
  // A copy blurred with a Gaussian of standard deviation `sigma` pixels.
  Canvas Blurred(float sigma) const;

  // Straight alpha; fully transparent pixels take the colour of the nearest visible pixel
  // so that filtered scaling shows no dark fringe.
  Image ToImage() const;

 private:
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace tools
