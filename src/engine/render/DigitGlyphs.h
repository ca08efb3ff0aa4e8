// The ten digits of one font at one pixel size, each rendered once, with the pen step from each
// digit to the next as the text shaper places them (kerning included). A number laid out from
// them matches the number rendered whole pixel for pixel, and a new number renders nothing: for
// labels that count. Owned by its Font.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/RenderTypes.h"
#include "engine/render/TextTexture.h"

namespace engine {

class Graphics;

class DigitGlyphs {
 public:
  // Renders the digits of the font at `fontPath` (under the asset folder, as Graphics::GetFont
  // takes it) and shapes every pair of them from `file`; null when either fails.
  static std::unique_ptr<DigitGlyphs> Make(Graphics& g, std::string_view fontPath, int pixelSize,
                                           const std::filesystem::path& file);

  // The digits of the font at `fontPath` and `pixelSize` (its Font's, made the first time);
  // null when the font or its digits cannot be had.
  static const DigitGlyphs* Of(Graphics& g, std::string_view fontPath, int pixelSize);

  // Non-empty and nothing but the digits 0 to 9.
  static bool IsNumber(std::string_view text);

  // Where a number's glyphs go: the size the whole text would have, and how far the first pen
  // position sits from its left edge.
  struct Run {
    int width = 0;
    int height = 0;
    int shift = 0;
  };
  Run Measure(std::string_view number) const;
  // Calls place(glyph, corner) for every digit of `number` laid out as the whole text would be
  // with its `anchor` point at the origin; corner is the glyph texture's top-left in pixels, y
  // down. UI and world text both draw numbers through this.
  template <class Fn>
  void PlaceAround(std::string_view number, TextAnchor anchor, Fn&& place) const {
    const Run run = Measure(number);
    const Vector2 f = AnchorFraction(anchor);
    const float left = -f.x * static_cast<float>(run.width), top = -f.y * static_cast<float>(run.height);
    int pen64 = 0;
    for (std::size_t i = 0; i < number.size(); ++i) {
      const Digit& d = digits_[Index(number[i])];
      const int x = (pen64 >> 6) + run.shift + std::min(0, d.minX);
      place(d.glyph, Vector2{static_cast<float>(x) + left, top});
      if (i + 1 < number.size()) pen64 += step64_[Index(number[i])][Index(number[i + 1])];
    }
  }

 private:
  struct Digit {
    TextTexture glyph;
    int minX = 0;   // the ink's left edge from the pen
    int right = 0;  // the furthest of the advance and the ink's right edge
  };
  static std::size_t Index(char c) { return static_cast<std::size_t>(c - '0'); }

  std::array<Digit, 10> digits_;
  std::array<std::array<int, 10>, 10> step64_{};  // pen step from digit a followed by b, 1/64 px
};

}  // namespace engine
