// A UI text label: a string in a TrueType font, sized in canvas units, tinted, placed in the
// element's rectangle by its alignment. Rendered again only when the string, font or pixel size
// changes (the pixel size follows the canvas scale); colour, alpha, scale and turns are free.
// A number is drawn from its font's digit glyphs instead, so that counting renders nothing.
#pragma once

#include <string>
#include <utility>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {
class DigitGlyphs;
}

namespace engine::ui {

class Text : public ComponentT<Text, Graphic> {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& font() const { return font_; }
  void SetFont(std::string relativePath) { font_ = std::move(relativePath); }
  // The em height in canvas units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  // Which point of the rectangle the text sits at; also aligns the lines of a multi-line text.
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  // Lines wider than the element's rectangle break at spaces (a number never wraps).
  bool wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }

  // The font's pixel size on a canvas of this scale.
  int PixelSize(float canvasScale) const;
  // Made ready (its font opened and its text rendered, or its digits made) when its canvas is
  // first drawn and after each refit, even while hidden: for a label on a panel that shows
  // during play, so that the panel's first frame opens and renders nothing.
  bool readyWhileHidden() const { return readyWhileHidden_; }
  void SetReadyWhileHidden(bool on) { readyWhileHidden_ = on; }
  // Makes the label ready to draw on a canvas of this scale; the digits it is drawn from when
  // its text is a number, else null.
  const DigitGlyphs* Prepare(Graphics& g, float canvasScale);
  // Renders made so far by this label (a number drawn from digit glyphs makes none).
  std::uint64_t renderCount() const { return texture_.renderCount(); }
  void DrawUI(Graphics& g, const UiDrawArgs& args) override;

 private:
  TextAlignment LineAlignment() const;
  // The pixels a line may take before it wraps on a canvas of this scale; 0: no wrapping.
  int WrapPixels(float canvasScale) const;
  // The font's digits when the text is a number they can draw, else null.
  const DigitGlyphs* Digits(Graphics& g, int pixelSize) const;
  void DrawNumber(Graphics& g, const DigitGlyphs& digits, Vector2 at, Color tint, float scale, float degreesCCW) const;

  std::string text_;
  std::string font_{Graphics::kDefaultFont};
  float fontSize_ = 40;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool readyWhileHidden_ = false;
  bool wrap_ = false;
  TextTexture texture_;  // a copied label renders its own on first draw
};

}  // namespace engine::ui
