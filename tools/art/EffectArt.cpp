// Praise pictures share the lettering painter; each has its own colours and arch.
#include "art/EffectArt.h"

#include "art/LetteringArt.h"
#include "art/Paint.h"

namespace tools {

Image DrawPraise(Praise praise, const std::string& fontDir) {
  LetterStyle style;
  style.font = fontDir + "/Comfortaa-Bold.ttf";
  style.size = 190;
  style.tracking = 4;
  style.bold = 7;
  style.outlineWidth = 11;
  style.depth = 10;
  style.arch = 24;
  style.shadow = {0.02f, 0.02f, 0.08f, 0.55f};
  style.glowSigma = 20;
  std::string text;
  switch (praise) {
    case Praise::Good:
      text = "GOOD!";
      style.top = {0.62f, 1.00f, 0.55f, 1};
      style.bottom = {0.05f, 0.72f, 0.78f, 1};
      style.outline = {0.03f, 0.16f, 0.22f, 1};
      style.side = {0.02f, 0.42f, 0.50f, 1};
      style.glow = {0.30f, 1.00f, 0.80f, 0.55f};
      break;
    case Praise::Excellent:
      text = "EXCELLENT!";
      style.top = {1.00f, 0.93f, 0.42f, 1};
      style.bottom = {1.00f, 0.50f, 0.10f, 1};
      style.outline = {0.25f, 0.08f, 0.04f, 1};
      style.side = {0.70f, 0.26f, 0.05f, 1};
      style.glow = {1.00f, 0.70f, 0.25f, 0.55f};
      break;
    case Praise::Perfect:
      text = "PERFECT!";
      style.top = {1.00f, 0.55f, 0.95f, 1};
      style.bottom = {0.58f, 0.22f, 0.98f, 1};
      style.outline = {0.16f, 0.04f, 0.26f, 1};
      style.side = {0.40f, 0.10f, 0.62f, 1};
      style.glow = {0.95f, 0.45f, 1.00f, 0.6f};
      break;
  }
  return DrawLettering(text, style);
}

}  // namespace tools
