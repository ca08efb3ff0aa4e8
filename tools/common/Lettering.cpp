// Letter by letter through SDL_ttf (so tracking can be added between them), merged into one
// coverage mask, cropped and turned into a distance field.
#include "common/Lettering.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tools {
namespace {

// Draws text at four times the sprite's size, crops the mask to its ink and builds a distance
// field from it. Render works in mask pixels throughout and returns to sprite pixels only for the
// final size, the field and the ink box. Those members are set after the last check that can fail,
// so a failed call keeps the previous lettering.
constexpr int kOversample = 4;

// These deleters let each early return in Render release the font and surfaces.
struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// SDL_ttf stays initialised for the program's life once a lettering needs it.
bool EnsureTtf(std::string& error) {
  struct Library {
    Library() : ok(TTF_Init() == 0) {}
    ~Library() {
      if (ok) TTF_Quit();
    }
    bool ok;
  };
  // The static is built on the first call only, so a failed start is remembered and not tried
  // again.
  static Library library;
  if (!library.ok) error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
  return library.ok;
}

}  // namespace

bool Lettering::Render(const Options& options, std::string& error) {
  if (!EnsureTtf(error)) return false;
  FontPtr font(TTF_OpenFont(options.fontPath.c_str(), static_cast<int>(std::lround(options.size * kOversample))));
  if (!font) {
    error = "cannot open font '" + options.fontPath + "': " + TTF_GetError();
    return false;
  }
  // Hinting would snap the strokes to the mask's pixel grid and distort the letter shapes.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  const std::string& text = options.text;
  int fullWidth = 0;
  int fullHeight = 0;
  TTF_SizeUTF8(font.get(), text.c_str(), &fullWidth, &fullHeight);
  const float tracking = options.tracking * kOversample;
  const int margin = options.pad * kOversample;
  // Room is added for tracking after every letter: 5 letters at 0.5 sprite pixels need 5 * 2 = 10
  // more mask pixels.
  const int maskWidth =
      fullWidth + static_cast<int>(std::ceil(tracking * std::max<size_t>(text.size(), 1))) + 2 * margin;
  const int maskHeight = TTF_FontHeight(font.get()) + 2 * margin;
  std::vector<float> mask(static_cast<size_t>(maskWidth) * maskHeight);

  for (size_t i = 0; i < text.size(); ++i) {
    // The pen position from the width of the text before the letter keeps the kerning.
    int penX = 0;
    if (i > 0) TTF_SizeUTF8(font.get(), text.substr(0, i).c_str(), &penX, nullptr);
    const std::string letter = text.substr(i, 1);
    SurfacePtr glyph(TTF_RenderUTF8_Blended(font.get(), letter.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!glyph) {
      error = "cannot render '" + letter + "': " + TTF_GetError();
      return false;
    }
    // RGBA32 fixes the byte order in memory, so alpha is byte 3 on any machine.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(glyph.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
      error = std::string("cannot convert a glyph: ") + SDL_GetError();
      return false;
    }
    // The total tracking is rounded, not each step, so errors do not pile up: at 1.2 mask pixels,
    // letter index 5 moves by 6, not 5.
    const int left = margin + penX + static_cast<int>(std::lround(tracking * i));
    SDL_LockSurface(rgba.get());
    const auto* bytes = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h && margin + y < maskHeight; ++y) {
      for (int x = 0; x < rgba->w && left + x < maskWidth; ++x) {
        // Rows are stepped by pitch, which may be larger than 4 bytes times the width.
        const float a = bytes[static_cast<ptrdiff_t>(y) * rgba->pitch + x * 4 + 3] / 255.0f;
        float& m = mask[static_cast<size_t>(margin + y) * maskWidth + left + x];
        // Glyph boxes can overlap through kerning; taking the larger coverage keeps one letter's
        // empty corner from erasing its neighbour.
        m = std::max(m, a);
      }
    }
    SDL_UnlockSurface(rgba.get());
  }

  // Crop to the ink plus the margin, in whole sprite pixels.
  int x0 = maskWidth, y0 = maskHeight, x1 = -1, y1 = -1;
  for (int y = 0; y < maskHeight; ++y) {
    for (int x = 0; x < maskWidth; ++x) {
      if (mask[static_cast<size_t>(y) * maskWidth + x] <= 0.0f) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  // x1 is still -1 if no mask pixel was covered, as with an empty text.
  if (x1 < 0) {
    error = "no ink in '" + text + "'";
    return false;
  }
  // Rounds up to whole sprite pixels: ink 41 wide with a pad of 2 gives (41 + 16 + 3) / 4 = 15,
  // and so a crop 60 wide.
  width_ = (x1 - x0 + 1 + 2 * margin + kOversample - 1) / kOversample;
  height_ = (y1 - y0 + 1 + 2 * margin + kOversample - 1) / kOversample;
  const int cropWidth = width_ * kOversample;
  const int cropHeight = height_ * kOversample;
  std::vector<float> crop(static_cast<size_t>(cropWidth) * cropHeight);
  for (int y = 0; y < cropHeight; ++y) {
    for (int x = 0; x < cropWidth; ++x) {
      // The ink's first column x0 lands at `margin` in the crop. Where the margin reaches past the
      // mask, the crop keeps its zeros.
      const int sx = x0 - margin + x;
      const int sy = y0 - margin + y;
      if (sx < 0 || sy < 0 || sx >= maskWidth || sy >= maskHeight) continue;
      crop[static_cast<size_t>(y) * cropWidth + x] = mask[static_cast<size_t>(sy) * maskWidth + sx];
    }
  }
  field_ = DistanceField(crop, cropWidth, cropHeight, static_cast<float>(kOversample));
  inkLeft_ = static_cast<float>(options.pad);
  inkTop_ = static_cast<float>(options.pad);
  // The ink box keeps fractions, unlike the rounded size: 41 mask pixels after a pad of 2 end at
  // 12.25.
  inkRight_ = static_cast<float>(options.pad) + static_cast<float>(x1 - x0 + 1) / kOversample;
  inkBottom_ = static_cast<float>(options.pad) + static_cast<float>(y1 - y0 + 1) / kOversample;
  return true;
}

}  // namespace tools
