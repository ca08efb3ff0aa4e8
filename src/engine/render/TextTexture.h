// A string rendered once to a texture (white, tinted when drawn), kept until its text, font or
// size changes: drawing the same text every frame costs no rendering.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderTypes.h"

namespace engine {

class Font;
class Graphics;
class Texture;

class TextTexture {
 public:
  TextTexture();
  ~TextTexture();
  // A copy starts empty: it renders on its first Update.
  TextTexture(const TextTexture&);
  TextTexture& operator=(const TextTexture&) = delete;

  // True when it rendered (the text, font, size, alignment or wrap width changed). A line wider
  // than wrapPixels (when above 0) breaks at spaces; a text whose lines all fit renders as
  // without it.
  bool Update(Graphics& g, std::string_view fontPath, int pixelSize, std::string_view text,
              TextAlignment alignment = TextAlignment::Left, int wrapPixels = 0);

  // Null for an empty text or a missing font.
  const Texture* texture() const { return texture_.get(); }
  int width() const;
  int height() const;
  const std::string& text() const { return text_; }
  std::uint64_t renderCount() const { return renderCount_; }
  static std::uint64_t totalRenders();

 private:
  std::string fontPath_;
  std::string text_;
  int pixelSize_ = 0;
  TextAlignment alignment_ = TextAlignment::Left;
  int wrapPixels_ = 0;
  bool rendered_ = false;
  std::unique_ptr<Texture> texture_;
  std::uint64_t renderCount_ = 0;
};

}  // namespace engine
