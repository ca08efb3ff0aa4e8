/*
 * Reads a font file whole into memory, opens it with SDL_ttf from there, and builds its digit
 * glyphs on first request. Open reports failure through its error text and a null result.
 */
#include "engine/render/Font.h"

#include "engine/base/RegularFile.h"
#include "engine/platform/SdlHandles.h"
#include "engine/render/DigitGlyphs.h"

namespace engine {

namespace {
// The fonts are a few hundred kilobytes.
constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;
}  // namespace

struct Font::Impl {
  std::string bytes;  // SDL_ttf reads the face from here as it draws: outlives `font`
  FontPtr font;
  std::filesystem::path file;
  std::unique_ptr<DigitGlyphs> digits;
  bool digitsTried = false;
};

Font::Font(std::unique_ptr<Impl> impl, int pixelSize) : impl_(std::move(impl)), pixelSize_(pixelSize) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, int pixelSize, std::string& error) {
  std::optional<std::string> bytes = RegularFile::ReadAsset(file, kMaxFileBytes, error);
  if (!bytes) return nullptr;
  auto impl = std::make_unique<Impl>();
  // The bytes reach the heap-held Impl before SDL gets their address, so handing the Impl on to
  // the Font never moves them.
  impl->bytes = std::move(*bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(impl->bytes.data(), static_cast<int>(impl->bytes.size()));
  // The 1 gives the stream to SDL_ttf, which closes it on failure as well.
  impl->font.reset(TTF_OpenFontRW(rw, 1, pixelSize));
  if (!impl->font) {
    error = file.string() + ": " + TTF_GetError();
    return nullptr;
  }
  impl->file = file;
  return std::unique_ptr<Font>(new Font(std::move(impl), pixelSize));
}

int Font::lineHeight() const { return TTF_FontLineSkip(impl_->font.get()); }

_TTF_Font* Font::handle() const { return impl_->font.get(); }

const DigitGlyphs* Font::Digits(Graphics& g, std::string_view fontPath) const {
  if (!impl_->digitsTried) {
    // Set before the attempt, so a failed Make is not repeated at every call.
    impl_->digitsTried = true;
    impl_->digits = DigitGlyphs::Make(g, fontPath, pixelSize_, impl_->file);
  }
  return impl_->digits.get();
}

}  // namespace engine
