// A rectangle of a texture with a pivot and a pixels-per-unit scale: what a sprite renderer
// or a UI image draws. Sprites handed out by Graphics keep their address for the app's life.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Texture;

// Slice borders in texture pixels.
struct SpriteBorder {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

class Sprite {
 public:
  Sprite(const Texture* texture, IntRect rect, Vector2 pivot, float pixelsPerUnit, std::string name,
         SpriteBorder border = {})
      : texture_(texture), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), name_(std::move(name)),
        border_(border) {}

  const Texture* texture() const { return texture_; }
  IntRect rect() const { return rect_; }
  // (0, 0) bottom-left, (1, 1) top-right of the rect.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& name() const { return name_; }
  SpriteBorder border() const { return border_; }
  // The part between the borders, which a sliced draw stretches both ways.
  IntRect middle() const {
    return {rect_.x + border_.left, rect_.y + border_.top, rect_.w - border_.left - border_.right,
            rect_.h - border_.top - border_.bottom};
  }
  // Size in world units.
  Vector2 size() const { return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_}; }

 private:
  const Texture* texture_;
  IntRect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  std::string name_;
  SpriteBorder border_;
};

}  // namespace engine
