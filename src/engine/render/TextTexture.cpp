/*
 * Renders a string through SDL_ttf into a texture and remembers the inputs it was made from.
 * Update compares new inputs with those and either keeps the texture or replaces it; the accessors
 * just report the current result, with size 0 when there is none.
 */
#include "engine/render/TextTexture.h"

#include "engine/platform/SdlHandles.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
std::uint64_t gTotalRenders = 0;

int TtfAlign(TextAlignment a) {
  switch (a) {
    case TextAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

// Defined here, where Texture is a complete type, as the unique_ptr member needs to destroy it.
TextTexture::TextTexture() = default;
TextTexture::~TextTexture() = default;
TextTexture::TextTexture(const TextTexture&) {}

std::uint64_t TextTexture::totalRenders() { return gTotalRenders; }

int TextTexture::width() const { return texture_ ? texture_->width() : 0; }
int TextTexture::height() const { return texture_ ? texture_->height() : 0; }

bool TextTexture::Update(Graphics& g, std::string_view fontPath, int pixelSize, std::string_view text,
                         TextAlignment alignment) {
  // rendered_ makes the first call go through even if its inputs equal the default members.
  if (rendered_ && text == text_ && fontPath == fontPath_ && pixelSize == pixelSize_ && alignment == alignment_)
    return false;
  // The inputs are stored before rendering is tried, so a failed attempt is not repeated until one
  // of them changes.
  rendered_ = true;
  text_.assign(text);
  fontPath_.assign(fontPath);
  pixelSize_ = pixelSize;
  alignment_ = alignment;
  texture_.reset();
  const Font* font = pixelSize > 0 ? g.GetFont(fontPath, pixelSize) : nullptr;
  if (!font || text_.empty()) return true;
  // Alignment is state of the font handle rather than an argument of the render call, so it is set
  // before each rendering.
  TTF_SetFontWrappedAlign(font->handle(), TtfAlign(alignment));
  // Wrap length 0: lines break at newlines only.
  SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(font->handle(), text_.c_str(), SDL_Color{255, 255, 255, 255}, 0));
  if (!s) return true;
  texture_ = std::make_unique<Texture>(g.renderer(), *s, text_);
  // Counted only once a texture is made; an empty text or a failed rendering returns true without
  // counting.
  ++renderCount_;
  ++gTotalRenders;
  return true;
}

}  // namespace engine
