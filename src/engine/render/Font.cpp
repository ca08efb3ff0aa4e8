/*
 * Opens a font through SDL_ttf and keeps its handle together with the file it came from, which
 * Digits needs when it makes the digit glyphs on first use.
 */
#include "engine/render/Font.h"

#include "engine/platform/SdlHandles.h"
#include "engine/render/DigitGlyphs.h"

namespace engine {

struct Font::Impl {
  FontPtr font;
  std::filesystem::path file;
  std::unique_ptr<DigitGlyphs> digits;
  bool digitsTried = false;
};

Font::Font(std::unique_ptr<Impl> impl, int pixelSize) : impl_(std::move(impl)), pixelSize_(pixelSize) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, int pixelSize) {
  auto impl = std::make_unique<Impl>();
  impl->font.reset(TTF_OpenFont(file.string().c_str(), pixelSize));
  if (!impl->font) return nullptr;
  impl->file = file;
  return std::unique_ptr<Font>(new Font(std::move(impl), pixelSize));
}

int Font::lineHeight() const { return TTF_FontLineSkip(impl_->font.get()); }

_TTF_Font* Font::handle() const { return impl_->font.get(); }

const DigitGlyphs* Font::Digits(Graphics& g, std::string_view fontPath) const {
  if (!impl_->digitsTried) {
    // Set before the attempt, so a failed Make is not repeated.
    impl_->digitsTried = true;
    impl_->digits = DigitGlyphs::Make(g, fontPath, pixelSize_, impl_->file);
  }
  return impl_->digits.get();
}

}  // namespace engine
