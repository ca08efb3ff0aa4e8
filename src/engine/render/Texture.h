// A texture on the renderer (RAII). Its pixels are not kept once uploaded: the baked copies
// (scaled, and tinted as drawn) are drawn by the renderer from the uploaded texture; grey
// levels need CPU pixels, read back from the renderer the first time. All copies of all
// textures share one memory budget. Owned by Graphics; game code only holds pointers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderTypes.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Image;

class Texture {
 public:
  // Grey amounts are drawn in this many steps (0 = the texture itself, all of them = its grey).
  static constexpr int kGrayLevels = 32;

  Texture(SDL_Renderer* renderer, const Image& image, std::string name);
  // Engine side: from pixels in any format.
  Texture(SDL_Renderer* renderer, SDL_Surface& surface, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const;
  int height() const;
  const std::string& name() const;
  // Unique over the run, never reused: tells two textures apart where an address may be reused.
  std::uint64_t serial() const;
  // The pixels as loaded (the authoring tool and tests read them back).
  Image ToImage() const;
  // Every pixel fully opaque: drawn without blending when not made translucent.
  bool opaque() const;
  // Every pixel opaque white: a tinted draw of it is a filled rectangle of the tint.
  bool solidWhite() const;

  // The one colour (ARGB bytes, A highest) of every pixel of `rect` when they are all the same:
  // such a part is drawn as a fill. Worked out once per rect.
  std::optional<std::uint32_t> UniformColor(IntRect rect) const;
  // Engine side: the handle to draw for a grey level (0..kGrayLevels), made lazily and kept.
  SDL_Texture* Handle(int grayLevel = 0) const;
  // A copy of `src` stretched to w x h with the tint (RGBA bytes) multiplied in, once the same
  // draw has been asked for on a few consecutive frames; null until then (draw the source
  // scaled and modulated meanwhile). One copy serves every alpha of a tint: a fade rewrites
  // its alpha in place, far cheaper than the renderer's modulated blit. Null too when there is
  // nothing to bake, and for small draws (see ScaledCopy).
  SDL_Texture* BakedCopy(IntRect src, int w, int h, std::uint32_t tint, int grayLevel, std::uint64_t frame) const;
  // A copy of `src` stretched to w x h without a tint, made at once for small draws (a
  // particle's size, a cell in flight): modulate it as the source would be. Null when the
  // draw is not small, not scaled, or the budget is spent. Copies (this one and BakedCopy's)
  // sit in the top-left w x h of the texture returned. `modulation` says how the copy will be
  // drawn (kColourMod | kAlphaMod | kBlended): the software renderer remaps a texture, an
  // allocation, each time it is drawn another way, so each way gets a copy of its own.
  SDL_Texture* ScaledCopy(IntRect src, int w, int h, int grayLevel, std::uint64_t frame,
                          std::uint8_t modulation = 0) const;
  static constexpr std::uint8_t kColourMod = 1, kAlphaMod = 2, kBlended = 4;
  static constexpr std::uint32_t kNoTint = 0xffffffffu;
  // Pixels held by the copies of every texture, and the most they may hold.
  static long BakedPixels();
  static long BakedPixelBudget();
  static int GrayLevel(float amount);
  // One pixel (ARGB bytes) moved towards its grey by level / kGrayLevels, alpha kept: what the
  // grey textures hold.
  static std::uint32_t TowardsGray(std::uint32_t argb, int level);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
