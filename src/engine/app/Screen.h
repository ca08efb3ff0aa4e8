// The size of the frame being drawn, in pixels.
#pragma once

namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void Set(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
};

}  // namespace engine
