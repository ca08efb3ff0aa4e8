/*
 * Turns a string into a white texture through SDL_ttf and caches it with the arguments that
 * produced it. Update compares new arguments with the cached ones and, on a difference, drops the
 * old texture before trying to render again. The size getters read the current texture and give 0
 * when there is none.
 */
#include "engine/render/TextTexture.h"

#include <algorithm>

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

// The width of the text's widest line, in pixels.
int WidestLine(TTF_Font* font, const std::string& text) {
  int widest = 0;
  // The <= also measures the empty line after a final newline: "a\n" gives from = 0, then 2, and
  // stops at 3.
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.substr(from, to - from).c_str(), &w, &h) == 0) widest = std::max(widest, w);
    from = to + 1;
  }
  return widest;
}
}  // namespace

// Defined here, where Texture is a complete type, as the unique_ptr member needs to delete it.
TextTexture::TextTexture() = default;
TextTexture::~TextTexture() = default;
TextTexture::TextTexture(const TextTexture&) {}

std::uint64_t TextTexture::totalRenders() { return gTotalRenders; }

int TextTexture::width() const { return texture_ ? texture_->width() : 0; }
int TextTexture::height() const { return texture_ ? texture_->height() : 0; }

bool TextTexture::Update(Graphics& g, std::string_view fontPath, int pixelSize, std::string_view text,
                         TextAlignment alignment, int wrapPixels) {
  if (rendered_ && text == text_ && fontPath == fontPath_ && pixelSize == pixelSize_ && alignment == alignment_ &&
      wrapPixels == wrapPixels_)
    return false;
  // Set before rendering, so a failed attempt is cached too: the same arguments then return false
  // and the texture stays null.
  rendered_ = true;
  text_.assign(text);
  fontPath_.assign(fontPath);
  pixelSize_ = pixelSize;
  alignment_ = alignment;
  wrapPixels_ = wrapPixels;
  texture_.reset();
  const Font* font = pixelSize > 0 ? g.GetFont(fontPath, pixelSize) : nullptr;
  if (!font || text_.empty()) return true;
  // Alignment is state kept on the font, so it is set before each render.
  TTF_SetFontWrappedAlign(font->handle(), TtfAlign(alignment));
  // Wrap length 0: lines break at newlines only. A wrapped surface may be as wide as the wrap
  // length, so lines that fit keep it 0 and the picture their own width.
  const bool wraps = wrapPixels > 0 && WidestLine(font->handle(), text_) > wrapPixels;
  // With wrapPixels 200, a widest line of 120 passes 0 and one of 260 passes 200.
  SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(font->handle(), text_.c_str(), SDL_Color{255, 255, 255, 255},
                                              wraps ? static_cast<Uint32>(wrapPixels) : 0));
  if (!s) return true;
  texture_ = std::make_unique<Texture>(g.renderer(), *s, text_);
  // Reached only with a surface, so empty texts and failures are not counted.
  ++renderCount_;
  ++gTotalRenders;
  return true;
}

}  // namespace engine
