/*
 * Builds a table of rendered digits and of the pen step for each digit pair, then lays numbers out
 * by adding up steps. Make fills both tables or returns null, so callers never get a half-filled
 * set. Measure and PlaceAround walk the pen in the same way and must stay in step, or glyphs would
 * leave the measured box.
 */
#include "engine/render/DigitGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

#include "engine/platform/SdlHandles.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

struct FtLibraryCloser {
  void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FtFaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct HbFontCloser {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct HbBufferCloser {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// The pen step of every digit pair, from the shaper set up as SDL_ttf sets up its own: the face
// at the pixel size in points at 72 dpi, hinted glyph loading.
bool ShapePairs(const std::filesystem::path& file, int pixelSize, std::array<std::array<int, 10>, 10>& step64) {
  FT_Library rawLib = nullptr;
  if (FT_Init_FreeType(&rawLib) != 0) return false;
  // The handles are destroyed in reverse order of declaration: buffer and font before the face,
  // and the face before the library it came from.
  const std::unique_ptr<FT_LibraryRec_, FtLibraryCloser> lib(rawLib);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(lib.get(), file.string().c_str(), 0, &rawFace) != 0) return false;
  const std::unique_ptr<FT_FaceRec_, FtFaceCloser> face(rawFace);
  // FreeType takes the size in 1/64 points, so 24 becomes 1536. Zero resolutions mean 72 dpi,
  // where a point is a pixel.
  if (FT_Set_Char_Size(face.get(), 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0) != 0) return false;
  const std::unique_ptr<hb_font_t, HbFontCloser> font(hb_ft_font_create(face.get(), nullptr));
  hb_ft_font_set_load_flags(font.get(), FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
  const std::unique_ptr<hb_buffer_t, HbBufferCloser> buffer(hb_buffer_create());
  for (int a = 0; a < 10; ++a) {
    for (int b = 0; b < 10; ++b) {
      const char pair[2] = {static_cast<char>('0' + a), static_cast<char>('0' + b)};
      hb_buffer_clear_contents(buffer.get());
      hb_buffer_add_utf8(buffer.get(), pair, 2, 0, 2);
      hb_buffer_guess_segment_properties(buffer.get());
      hb_shape(font.get(), buffer.get(), nullptr, 0);
      unsigned int count = 0;
      const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
      if (count != 2) return false;  // the pair did not shape to two glyphs: not a plain run
      // The first glyph's advance is taken with its neighbour present, so kerning between the two
      // is already in it.
      step64[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = positions[0].x_advance;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<DigitGlyphs> DigitGlyphs::Make(Graphics& g, std::string_view fontPath, int pixelSize,
                                               const std::filesystem::path& file) {
  const Font* font = g.GetFont(fontPath, pixelSize);
  if (!font) return nullptr;
  auto glyphs = std::unique_ptr<DigitGlyphs>(new DigitGlyphs());
  if (!ShapePairs(file, pixelSize, glyphs->step64_)) return nullptr;
  for (int k = 0; k < 10; ++k) {
    Digit& d = glyphs->digits_[static_cast<std::size_t>(k)];
    const char c = static_cast<char>('0' + k);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font->handle(), static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) != 0)
      return nullptr;
    d.glyph.Update(g, fontPath, pixelSize, std::string_view(&c, 1));
    if (!d.glyph.texture()) return nullptr;
    d.minX = minX;
    // Ink may reach past the advance: advance 9 with maxX 10 gives 10, and a last digit is not cut
    // off.
    d.right = std::max(advance, maxX);
  }
  return glyphs;
}

const DigitGlyphs* DigitGlyphs::Of(Graphics& g, std::string_view fontPath, int pixelSize) {
  const Font* font = g.GetFont(fontPath, pixelSize);
  return font ? font->Digits(g, fontPath) : nullptr;
}

// Holds the condition for Measure and PlaceAround, which index the tables by c - '0' without a
// range check.
bool DigitGlyphs::IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

DigitGlyphs::Run DigitGlyphs::Measure(std::string_view number) const {
  // Ink left of the first pen position widens the text to the left; the text ends at the
  // furthest advance or ink of any glyph.
  int pen64 = 0, left = 0, right = 0;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const Digit& d = digits_[Index(number[i])];
    // The pen stays in 1/64 pixels and is rounded down only here. Two steps of 620 put the third
    // digit at 1240 >> 6 = 19, where rounding each step would give 18.
    const int pen = pen64 >> 6;
    left = std::min(left, pen + d.minX);
    right = std::max(right, pen + d.right);
    if (i + 1 < number.size()) pen64 += step64_[Index(number[i])][Index(number[i + 1])];
  }
  // With left at -1 and right at 20 the width is 21 and the shift 1, which moves the leftmost ink
  // to x 0.
  return {right - left, digits_[0].glyph.height(), -left};
}

}  // namespace engine
