// The size of the frame being drawn, in pixels, and its view: the part of the frame the game
// lays itself out in (cameras and canvases). The view is the whole frame unless the game keeps
// its shape (height over width) within limits; then it is the largest rectangle of such a
// shape centred in the frame, and the frame around it shows only what is drawn beyond it.
#pragma once

#include <cstdint>

namespace engine {

class Screen {
 public:
  struct View {
    int x = 0, y = 0;  // top-left corner in frame pixels
    int width = 540, height = 960;
    bool operator==(const View&) const = default;
  };

  // The largest side of a frame (window, headless or resized): past it a size is a typing error
  // that would cost gigabytes.
  static constexpr int kMaxSide = 8192;

  static int width() { return width_; }
  static int height() { return height_; }
  static const View& view() { return view_; }
  // Frame pixels per device-independent pixel (dp), the unit of touch targets and readable text.
  // On the desktop one dp is one window unit: a pixel on an ordinary display, more on a
  // high-density one where the frame has more pixels than the window has units (in the browser
  // one CSS pixel). 1 for a headless frame.
  static float pixelsPerDp() { return pixelsPerDp_; }
  static void SetPixelsPerDp(float pixels) { pixelsPerDp_ = pixels > 0 ? pixels : 1; }
  // Counts every change of the frame's or the view's size, so a layout knows when to refit.
  static std::uint64_t version() { return version_; }

  static void Set(int width, int height);
  // Heights over widths the view keeps to; 0 for no limit on that side.
  static void KeepViewShape(float minHeightOverWidth, float maxHeightOverWidth);
  // A new app: this frame size, no limits.
  static void Reset(int width, int height);

  // The view of a width x height frame within the shape limits.
  static View ViewFor(int width, int height, float minHeightOverWidth, float maxHeightOverWidth);

 private:
  static int width_;
  static int height_;
  static View view_;
  static float minShape_;
  static float maxShape_;
  static float pixelsPerDp_;
  static std::uint64_t version_;
};

}  // namespace engine
