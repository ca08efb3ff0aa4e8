// The board's sprites: blocks in the six colours and grey, the empty slot, the landing
// ghost, the hint marker, the board frame and the white particle (116 px a cell).
#pragma once

#include <span>

#include "common/Image.h"
#include "common/Rgba.h"

namespace tools {

inline constexpr int kTile = 116;

// Block colours by colour index (0 to 5), then the grey of the game-over board.
std::span<const Rgba> BlockColours();
inline constexpr int kPieceColours = 6;

// The block's look at point (x, y) of a kTile square: a bevelled rounded square in `base`,
// or nothing. Exposed so that other art (the logo) can set block tiles at any size or angle.
Rgba BlockFace(float x, float y, const Rgba& base);

Image DrawBlock(const Rgba& base);
Image DrawNeutralBlock();
Image DrawSlot();
Image DrawGhost();
Image DrawHint();

inline constexpr int kFrameBorder = 64;
Image DrawBoardFrame();

Image DrawParticle();

}  // namespace tools
