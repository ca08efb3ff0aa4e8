// A TrueType font opened at one pixel size (RAII); Graphics caches them by path and size.
#pragma once

#include <filesystem>
#include <memory>

struct _TTF_Font;

namespace engine {

class Font {
 public:
  // Null when the file cannot be opened (SDL_ttf must be started: Graphics does).
  static std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return pixelSize_; }
  int lineHeight() const;

  // Engine side: the SDL_ttf font behind it.
  _TTF_Font* handle() const;

 private:
  struct Impl;
  Font(std::unique_ptr<Impl> impl, int pixelSize);
  std::unique_ptr<Impl> impl_;
  int pixelSize_;
};

}  // namespace engine
