// A cached layer: the world drawables whose sorting orders lie in [minOrder, maxOrder] (the
// background, a board frame, tiles at rest) are drawn once into a texture of the screen's size,
// and that texture is drawn in their place frame after frame until something changes: a
// member's signature (sprite, colour, place ...), the set of members, the view or the screen's
// size. The layer must be the bottom of the frame, so that its texture (the camera's clear
// under its members) is opaque and covers the screen: when a world drawable sorts below it, or
// a member cannot give a signature, the members are drawn directly that frame.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.h"

namespace engine {

class CachedLayer : public ComponentT<CachedLayer>, public Drawable {
 public:
  CachedLayer() = default;
  CachedLayer(int minOrder, int maxOrder) : minOrder_(minOrder), maxOrder_(maxOrder) {}

  int minOrder() const { return minOrder_; }
  int maxOrder() const { return maxOrder_; }
  bool Holds(int order) const { return order >= minOrder_ && order <= maxOrder_; }
  // Times the texture was drawn afresh (tests, benchmarks).
  std::uint64_t composes() const { return composes_; }

  // RenderSystem: draws the members (in drawing order) from the texture, composing it first
  // when they changed.
  void DrawMembers(Graphics& g, std::span<Drawable* const> members, bool bottom);

  Drawable* AsDrawable() override { return this; }
  int sortingOrder() const override { return minOrder_; }
  // The members are drawn through DrawMembers; the layer draws nothing of its own.
  void Draw(Graphics&) override {}

 private:
  int minOrder_ = 0;
  int maxOrder_ = 0;
  int target_ = -1;  // the Graphics layer texture, once made
  bool valid_ = false;
  std::uint64_t signature_ = 0;
  std::uint64_t composes_ = 0;
};

}  // namespace engine
