/*
 * Keeps the frame size, the shape limits and the view fitted to both. KeepViewShape and Reset
 * store their limits first and then go through Set, which refits the view and raises the version
 * only when something changed.
 */
#include "engine/base/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Screen::width_ = 540;
int Screen::height_ = 960;
Screen::View Screen::view_{};
float Screen::minShape_ = 0;
float Screen::maxShape_ = 0;
float Screen::pixelsPerDp_ = 1;
std::uint64_t Screen::version_ = 0;

// Sides below 1 count as 1, so the divisions are by at least 1. A 1000 x 1000 frame with a minimum
// of 1.25 has shape 1, so the width becomes 1000 / 1.25 = 800 and x is (1000 - 800) / 2 = 100.
Screen::View Screen::ViewFor(int width, int height, float minHeightOverWidth, float maxHeightOverWidth) {
  View v{0, 0, std::max(width, 1), std::max(height, 1)};
  const float shape = static_cast<float>(v.height) / static_cast<float>(v.width);
  if (minHeightOverWidth > 0 && shape < minHeightOverWidth) {
    // Too wide: the full height, narrower.
    v.width = std::clamp(static_cast<int>(std::lround(v.height / minHeightOverWidth)), 1, v.width);
  } else if (maxHeightOverWidth > 0 && shape > maxHeightOverWidth) {
    // Too tall: the full width, lower.
    v.height = std::clamp(static_cast<int>(std::lround(v.width * maxHeightOverWidth)), 1, v.height);
  }
  v.x = (std::max(width, 1) - v.width) / 2;
  v.y = (std::max(height, 1) - v.height) / 2;
  return v;
}

void Screen::Set(int width, int height) {
  const View view = ViewFor(width, height, minShape_, maxShape_);
  // The view is compared too, since new limits can change it while the frame size stays the same.
  if (width == width_ && height == height_ && view == view_) return;
  width_ = width;
  height_ = height;
  view_ = view;
  ++version_;
}

void Screen::KeepViewShape(float minHeightOverWidth, float maxHeightOverWidth) {
  minShape_ = minHeightOverWidth;
  maxShape_ = maxHeightOverWidth;
  Set(width_, height_);
}

void Screen::Reset(int width, int height) {
  minShape_ = maxShape_ = 0;
  pixelsPerDp_ = 1;
  Set(width, height);
}

}  // namespace engine
