// Text in the world: a string at its object's position, with a font size in world units, an
// anchor and a line alignment, tinted by its colour and its material's "_Color", in the world
// pass by sorting order. Rendered once at the camera's pixel size; kept until it changes. A
// number is drawn from its font's digit glyphs instead, so that a new score renders nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextTexture.h"

namespace engine {

class DigitGlyphs;
class Material;
class Texture;

class TextMesh : public ComponentT<TextMesh>, public Drawable {
 public:
  TextMesh() = default;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& font() const { return font_; }
  void SetFont(std::string relativePath) { font_ = std::move(relativePath); }
  // The em height in world units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float worldUnits) { fontSize_ = worldUnits; }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The font's pixel size at this many screen pixels per world unit.
  int PixelSize(float pixelsPerUnit) const;
  // Makes it ready to draw at this many pixels per world unit: its font opened and the font's
  // digits made, and its text rendered unless it is a number (or empty). For text that first
  // shows in the middle of play.
  void Prepare(Graphics& g, float pixelsPerUnit);
  // How often this text has been rendered to a texture (a number drawn from digits makes none).
  std::uint64_t renderCount() const { return cache_.renderCount(); }

  Drawable* AsDrawable() override { return this; }
  void Draw(Graphics& g) override;

 private:
  // The font's digits when the text is a number they can draw, else null.
  const DigitGlyphs* Digits(Graphics& g, int pixelSize) const;
  // `t` with its top-left `corner` texture pixels (y down) from the origin of `world`.
  static void DrawPixels(Graphics& g, const Texture& t, const Matrix4& world, Vector2 corner, float unitsPerPixel,
                         Color c);

  std::string text_;
  std::string font_{kDefaultFont};
  float fontSize_ = 0.5f;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  TextAlignment alignment_ = TextAlignment::Center;
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  int sortingOrder_ = 0;
  TextTexture cache_;
};

}  // namespace engine
