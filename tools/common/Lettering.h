// A line of text rasterised with SDL_ttf and kept as a distance field in sprite pixels, so
// lettering can be grown, outlined, bevelled and shadowed by the sprite painters.
#pragma once

#include <string>

#include "common/DistanceField.h"

namespace tools {

class Lettering {
 public:
  struct Options {
    std::string fontPath;
    std::string text;       // ASCII
    float size = 100.0f;    // em height in sprite pixels
    float tracking = 0.0f;  // extra sprite pixels between letters
    int pad = 0;            // sprite pixels of empty margin around the ink, for outlines and glows
  };

  // Rasterises the text 4 times finer than the sprite and crops the picture to the ink
  // plus `pad`. On failure returns false and says why.
  bool Render(const Options& options, std::string& error);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Signed distance to the letters' edge in sprite pixels, negative inside.
  float Distance(float x, float y) const { return field_.At(x, y); }
  // The ink's box in sprite pixels (y down).
  float InkLeft() const { return inkLeft_; }
  float InkTop() const { return inkTop_; }
  float InkRight() const { return inkRight_; }
  float InkBottom() const { return inkBottom_; }

 private:
  int width_ = 0;
  int height_ = 0;
  float inkLeft_ = 0, inkTop_ = 0, inkRight_ = 0, inkBottom_ = 0;
  DistanceField field_;
};

}  // namespace tools
