#include "engine/render/Font.h"

#include "engine/platform/SdlHandles.h"

namespace engine {

struct Font::Impl {
  FontPtr font;
};

Font::Font(std::unique_ptr<Impl> impl, int pixelSize) : impl_(std::move(impl)), pixelSize_(pixelSize) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, int pixelSize) {
  auto impl = std::make_unique<Impl>();
  impl->font.reset(TTF_OpenFont(file.string().c_str(), pixelSize));
  if (!impl->font) return nullptr;
  return std::unique_ptr<Font>(new Font(std::move(impl), pixelSize));
}

int Font::lineHeight() const { return TTF_FontLineSkip(impl_->font.get()); }

_TTF_Font* Font::handle() const { return impl_->font.get(); }

}  // namespace engine
