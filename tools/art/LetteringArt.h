// Styled lettering: bold rounded letters with a gradient face, a bevel, a dark outline, a
// 3D side, a drop shadow and a glow, optionally bent into an arch.
#pragma once

#include <string>

#include "common/Image.h"
#include "common/Rgba.h"

namespace tools {

struct LetterStyle {
  std::string font;       // path of the TTF
  float size = 160.0f;    // em height, sprite pixels
  float tracking = 0.0f;  // extra pixels between letters
  float bold = 0.0f;      // pixels the letters are grown by
  Rgba top, bottom;       // face gradient over the ink's height
  float gloss = 0.22f;    // extra light on the upper half of the face
  Rgba outline;           // the thick outer line
  float outlineWidth = 10.0f;
  Rgba side;                      // the 3D side under the face
  float depth = 8.0f;             // pixels the side shows below the face
  Rgba shadow = {0, 0, 0, 0.5f};  // alpha in .a
  float shadowOffset = 8.0f;
  float shadowSigma = 5.0f;
  Rgba glow = {0, 0, 0, 0};  // alpha in .a; none when 0
  float glowSigma = 18.0f;
  float arch = 0.0f;  // pixels the ends sit lower than the middle
};

// The lettering of `text`, cropped to its ink plus room for the outline, side, shadow and
// glow. Throws std::runtime_error when the font cannot be read or the text has no ink.
Image DrawLettering(const std::string& text, const LetterStyle& style);

}  // namespace tools
