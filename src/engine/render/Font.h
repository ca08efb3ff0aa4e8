// A TrueType font opened at one pixel size (RAII); Graphics caches them by path and size.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct _TTF_Font;

namespace engine {

class DigitGlyphs;
class Graphics;

class Font {
 public:
  // Null with `error` naming the file and the fault when it is missing, not a regular file,
  // empty, too large or not a font (SDL_ttf must be started: Graphics does).
  static std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return pixelSize_; }
  int lineHeight() const;

  // Engine side: the SDL_ttf font behind it.
  _TTF_Font* handle() const;

  // Its digits, for numbers drawn glyph by glyph; made the first time (`fontPath` is this
  // font's path as Graphics::GetFont was given it). Null when they cannot be made.
  const DigitGlyphs* Digits(Graphics& g, std::string_view fontPath) const;

 private:
  struct Impl;
  Font(std::unique_ptr<Impl> impl, int pixelSize);
  std::unique_ptr<Impl> impl_;
  int pixelSize_;
};

}  // namespace engine
