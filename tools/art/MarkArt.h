// The colour-blind marks: a small symbol of its own for each of the six block colours (dot,
// triangle, diamond, plus, ring, cross), drawn on the blocks of the marked block sheet.
#pragma once

#include "common/Image.h"
#include "common/Rgba.h"

namespace tools {

// Signed distance to mark `mark` (0 to 5) in its own unit box (u, v in [-1, 1], v down):
// negative inside.
float MarkDistance(int mark, float u, float v);

// The block of `base` with mark `mark` inked in its middle.
Image DrawMarkedBlock(const Rgba& base, int mark);

}  // namespace tools
