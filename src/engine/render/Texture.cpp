#include "engine/render/Texture.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/platform/SdlHandles.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
// A draw must be asked for on this many consecutive frames before it gets its own copy.
constexpr int kHoldFrames = 3;
constexpr std::size_t kMaxBakedCopies = 24;
// Small draws (particles, cells in flight) get an untinted copy at their size at once: their
// sizes come back often while their tints change every frame.
constexpr long kMaxSmallCopyPixels = 160L * 160;
constexpr std::size_t kMaxSmallCopies = 512;
// A small copy sits in the top-left of a texture whose sides are rounded up to this step, so a
// draw that changes size every frame (a particle) re-bakes into the texture it has.
constexpr int kSmallSlotStep = 8;
int SmallSlotSide(int n) { return (n + kSmallSlotStep - 1) / kSmallSlotStep * kSmallSlotStep; }
// Draws waiting to hold, in a table indexed by their hash: draws that change every frame
// (particles, tweens) only ever overwrite their own slots and rarely disturb a steady one.
constexpr std::size_t kCandidateSlots = 1024;
// A copy unused for this many frames may be replaced.
constexpr std::uint64_t kStaleFrames = 60;
// Pixels all copies of all textures may hold together (2.5 MB).
constexpr long kMaxBakedPixels = 640L * 1024;
// The stretch surface kept between copies (1 MB): the cells', buttons' and titles' at phone sizes.
constexpr long kMaxScratchPixels = 256L * 1024;
long gBakedPixels = 0;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// One draw of a texture: the source rect, the drawn size and the tint.
struct DrawKey {
  IntRect src;
  int w = 0, h = 0;
  std::uint32_t tint = 0;
  std::uint8_t modulation = 0;  // small copies: how the copy is drawn (Texture::kColourMod...)
  constexpr bool operator==(const DrawKey&) const = default;
  std::size_t Slot() const {
    std::uint64_t x = 0x9e3779b97f4a7c15ull;
    for (std::uint64_t v : {std::uint64_t(src.x), std::uint64_t(src.y), std::uint64_t(src.w), std::uint64_t(src.h),
                            std::uint64_t(w), std::uint64_t(h), std::uint64_t(tint)})
      x = (x ^ v) * 0xbf58476d1ce4e5b9ull;
    return static_cast<std::size_t>(x >> 40) % kCandidateSlots;
  }
};

struct Candidate {
  DrawKey key;
  std::uint64_t lastFrame = 0;
  int streak = 0;
};

SurfacePtr NewSurface(int w, int h) { return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat)); }

bool AllOpaque(const SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

bool AllWhite(const SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x)
      if (row[x] != 0xffffffffu) return false;
  }
  return true;
}

// dst = src moved towards its grey by level / kGrayLevels, alpha kept.
void BlendTowardsGray(const SDL_Surface& src, SDL_Surface& dst, int level) {
  for (int y = 0; y < src.h; ++y) {
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src.pixels) + y * src.pitch);
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst.pixels) + y * dst.pitch);
    for (int x = 0; x < src.w; ++x) d[x] = Texture::TowardsGray(s[x], level);
  }
}

// Multiplies every pixel by the tint (R G B A bytes, R highest), as a modulated draw would.
void ApplyTint(Uint8* pixels, int pitch, int w, int h, std::uint32_t tint) {
  if (tint == Texture::kNoTint) return;
  const Uint32 tr = tint >> 24, tg = (tint >> 16) & 0xff, tb = (tint >> 8) & 0xff, ta = tint & 0xff;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(pixels + y * pitch);
    for (int x = 0; x < w; ++x) {
      const Uint32 p = row[x];
      row[x] = ((p >> 24) * ta / 255) << 24 | (((p >> 16) & 0xff) * tr / 255) << 16 |
               (((p >> 8) & 0xff) * tg / 255) << 8 | ((p & 0xff) * tb / 255);
    }
  }
}
}  // namespace

struct Texture::Impl {
  // One copy of a draw of this texture: its slot in a table, its texture and what it holds.
  struct BakedCopyEntry {
    Impl* owner = nullptr;     // small copies: the texture whose copy this is
    DrawKey key;               // the tint's alpha byte is always 0xff: alpha is applied in place
    int slotW = 0, slotH = 0;  // the texture's own size: the copy is its top-left key.w x key.h
    int level = -1;            // grey level the copy was made from
    std::uint64_t lastFrame = 0;
    TexturePtr texture;         // streaming: baked and faded in its own pixels
    std::uint8_t alpha = 0xff;  // the alpha multiplied into the texture now
    // The copy's own alpha, kept once a fade rewrites it; room for the whole slot, so a zoom
    // that re-bakes at another size reuses it.
    std::vector<std::uint8_t> alphas;
    long Cost() const { return static_cast<long>(slotW) * slotH + static_cast<long>(alphas.capacity()) / 4; }
  };

  SDL_Renderer* renderer;
  std::string name;
  std::uint64_t serial = 0;
  int width = 0, height = 0;
  bool opaque = false;
  bool solidWhite = false;
  // The pixels as uploaded. On the software renderer, a view of the streaming texture's own
  // pixels (no second copy). Elsewhere dropped after the upload, read back from the renderer
  // the first time something needs them (a grey level, a copy, ToImage) and kept from then on.
  SurfacePtr pixels;
  TexturePtr texture;
  // Fully grey copy and one in-between copy (the level last asked for), made on demand.
  SurfacePtr grayPixels;
  TexturePtr grayTexture;
  SurfacePtr blendPixels;
  TexturePtr blendTexture;
  int blendLevel = -1;
  std::vector<Candidate> candidates;  // kCandidateSlots once a draw needs one
  std::vector<BakedCopyEntry> copies;
  std::vector<std::pair<IntRect, std::optional<std::uint32_t>>> uniform;  // UniformColor's answers
  long bakedPixels = 0;                                                   // this texture's share of gBakedPixels

  Impl() { Registry().push_back(this); }
  ~Impl() {
    // Its slots go back empty, their frame forgotten: the next Graphics counts frames afresh.
    for (BakedCopyEntry& e : SmallCopies())
      if (e.owner == this) {
        Free(e);
        e = {};
      }
    gBakedPixels -= bakedPixels;
    auto& all = Registry();
    all.erase(std::find(all.begin(), all.end(), this));
  }
  // Every live texture, so that a full budget can take room from stale copies of any of them.
  static std::vector<Impl*>& Registry() {
    static std::vector<Impl*> all;
    return all;
  }
  // The small copies of every texture in one table: a slot one texture stopped drawing serves
  // another's draw of the same slot size without a new texture.
  static std::vector<BakedCopyEntry>& SmallCopies() {
    static std::vector<BakedCopyEntry> table;
    return table;
  }

  // Counts pixels taken (or given back, when negative) in this texture's and the global tally.
  void Account(long count) {
    bakedPixels += count;
    gBakedPixels += count;
  }
  void Free(BakedCopyEntry& e) {
    Account(-e.Cost());
    e.texture.reset();
    e.alphas = {};
  }
  // Frees copies of every texture until `needed` more pixels fit the budget: held copies unused
  // for kStaleFrames, then small ones (quick to remake) unused for a frame, then held ones
  // unused for a frame (the sizes a finished tween passed through); whether they fit.
  static bool MakeRoom(long needed, std::uint64_t frame) {
    auto fits = [needed] { return gBakedPixels + needed <= kMaxBakedPixels; };
    auto freeHeld = [&](std::uint64_t unused) {
      for (Impl* t : Registry())
        for (BakedCopyEntry& e : t->copies)
          if (!fits() && e.texture && e.lastFrame + unused < frame) t->Free(e);
    };
    freeHeld(kStaleFrames);
    for (BakedCopyEntry& e : SmallCopies())
      if (!fits() && e.texture && e.lastFrame + 1 < frame) e.owner->Free(e);
    if (!fits()) freeHeld(1);
    return fits();
  }

  // The texture drawn 1:1 into a target and read back.
  SurfacePtr ReadBack() const {
    SurfacePtr out = NewSurface(width, height);
    TexturePtr target(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!out || !target) return out;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target.get());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.get(), 255);
    SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, kFormat, out->pixels, out->pitch);
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return out;
  }

  SDL_Surface* Source() {
    if (!pixels) pixels = ReadBack();
    return pixels.get();
  }

  TexturePtr Upload(const SDL_Surface& s) const {
    TexturePtr t(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, s.w, s.h));
    if (!t) return t;
    SDL_UpdateTexture(t.get(), nullptr, s.pixels, s.pitch);
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
  }

  // A streaming texture's pixels as a surface. The software renderer's streaming texture is its
  // own pixels, at one address for its life: the view stays valid after the unlock. Baking from
  // views keeps the renderer out of it (its target switches flush the frame's draws and remap
  // every texture drawn to the new target).
  static SurfacePtr View(SDL_Texture* t, int w, int h) {
    void* locked = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t, nullptr, &locked, &pitch) != 0) return nullptr;
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(locked, w, h, 32, pitch, kFormat));
    SDL_UnlockTexture(t);
    return view;
  }

  // The pixels of a grey level, made or refreshed when needed.
  SDL_Surface* Pixels(int level) {
    if (level <= 0) return Source();
    if (level >= kGrayLevels) {
      if (!grayPixels) {
        grayPixels = NewSurface(width, height);
        BlendTowardsGray(*Source(), *grayPixels, kGrayLevels);
      }
      return grayPixels.get();
    }
    if (!blendPixels) blendPixels = NewSurface(width, height);
    if (blendLevel != level) {
      BlendTowardsGray(*Source(), *blendPixels, level);
      blendLevel = level;
      if (blendTexture) SDL_UpdateTexture(blendTexture.get(), nullptr, blendPixels->pixels, blendPixels->pitch);
    }
    return blendPixels.get();
  }

  SDL_Texture* Handle(int level) {
    if (level <= 0) return texture.get();
    SDL_Surface* src = Pixels(level);
    TexturePtr& slot = level >= kGrayLevels ? grayTexture : blendTexture;
    if (!slot) slot = Upload(*src);
    return slot.get();
  }

  // True once the draw has been asked for on kHoldFrames consecutive frames.
  bool Holds(const DrawKey& key, std::uint64_t frame) {
    if (candidates.empty()) candidates.resize(kCandidateSlots);
    Candidate& c = candidates[key.Slot()];
    if (!(c.key == key)) {
      if (c.lastFrame == frame) return false;  // the slot is another draw's this frame
      c = {key, frame, 1};
    } else if (c.lastFrame != frame) {
      c.streak = c.lastFrame + 1 == frame ? c.streak + 1 : 1;
      c.lastFrame = frame;
    }
    return c.streak >= kHoldFrames;
  }

  // A slot for a new copy in `table`, among those unused for `staleFrames`: one drawn the same
  // way whose texture is slotW x slotH already, else up to twice that area; else a new slot
  // while the budget has room; else one drawn another way (the renderer remaps it); else a new
  // slot, else the one unused the longest.
  // Past the cognitive-complexity bound of the checks; to be split into steps.
  // NOLINTNEXTLINE(readability-function-cognitive-complexity)
  static BakedCopyEntry* FreeCopy(std::vector<BakedCopyEntry>& table, std::size_t most, std::uint64_t staleFrames,
                                  std::uint64_t frame, int slotW, int slotH, std::uint8_t modulation = 0) {
    BakedCopyEntry* stale = nullptr;
    BakedCopyEntry* candidates[4] = {};  // [way differs][roomy]: the right size first, then up to twice the area
    for (BakedCopyEntry& e : table) {
      if (e.lastFrame + staleFrames >= frame) continue;
      if (e.texture && e.slotW >= slotW && e.slotH >= slotH) {
        const bool exact = e.slotW == slotW && e.slotH == slotH;
        const bool same = e.key.modulation == modulation;
        if (exact && same) return &e;
        if (exact || e.slotW * e.slotH <= 2 * slotW * slotH) candidates[(same ? 0 : 2) + (exact ? 0 : 1)] = &e;
      }
      if (!stale || e.lastFrame < stale->lastFrame) stale = &e;
    }
    auto added = [&]() -> BakedCopyEntry* {
      if (table.size() >= most) return nullptr;
      if (table.capacity() == 0) table.reserve(most);
      return &table.emplace_back();
    };
    if (candidates[0] || candidates[1]) return candidates[0] ? candidates[0] : candidates[1];
    // A slot drawn another way costs a remap each time it changes way, a new slot only once.
    if (gBakedPixels + static_cast<long>(slotW) * slotH <= kMaxBakedPixels)
      if (BakedCopyEntry* e = added()) return e;
    if (candidates[2] || candidates[3]) return candidates[2] ? candidates[2] : candidates[3];
    if (BakedCopyEntry* e = added()) return e;
    return stale;
  }

  // The copy for `key` baked in `slot`, whose texture is remade at slotW x slotH unless it is
  // that size already or, when `roomy`, at least that size; null when the budget has no room.
  BakedCopyEntry* Take(BakedCopyEntry* slot, const DrawKey& key, int level, std::uint64_t frame, int slotW, int slotH,
                       bool roomy) {
    if (!slot) return nullptr;
    if (slot->texture && slot->owner && slot->owner != this) {  // another texture's slot changes hands
      slot->owner->bakedPixels -= slot->Cost();
      bakedPixels += slot->Cost();
    }
    slot->owner = this;
    if (slot->texture &&
        (roomy ? slot->slotW < slotW || slot->slotH < slotH : slot->slotW != slotW || slot->slotH != slotH))
      Free(*slot);
    if (!slot->texture) {
      if (!MakeRoom(static_cast<long>(slotW) * slotH, frame)) return nullptr;
      slot->slotW = slotW;
      slot->slotH = slotH;
    }
    slot->key = key;
    slot->lastFrame = frame;
    Bake(*slot, level);
    return slot->texture ? slot : nullptr;
  }

  // A held copy of the same draw, drawn last frame at a size an eighth or less away: a zoom or a
  // pulse, which changes size every frame or few and so would never hold for a copy of its own.
  BakedCopyEntry* Following(const DrawKey& key, std::uint64_t frame) {
    auto near = [](int was, int now) { return std::abs(now - was) * 8 <= was; };
    for (BakedCopyEntry& e : copies)
      if (e.texture && e.lastFrame + 1 == frame && e.key.src == key.src && e.key.tint == key.tint &&
          near(e.key.w, key.w) && near(e.key.h, key.h))
        return &e;
    return nullptr;
  }

  static BakedCopyEntry* Find(std::vector<BakedCopyEntry>& table, const DrawKey& key, const Impl* owner = nullptr) {
    for (BakedCopyEntry& e : table)
      if (e.key == key && e.texture && (!owner || e.owner == owner)) return &e;
    return nullptr;
  }

  // Every copy is a streaming texture baked in its own pixels: a fade rewrites a held copy's
  // alpha in place.
  void Bake(BakedCopyEntry& e, int level) {
    if (!e.texture) {
      e.texture.reset(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STREAMING, e.slotW, e.slotH));
      if (!e.texture) return;
      Account(e.Cost());
    }
    e.alphas.clear();  // the pixels' own alpha changes with them
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.texture.get(), nullptr, &locked, &pitch) == 0) {
      Stretch(e.key, level, static_cast<Uint8*>(locked), pitch);
      SDL_UnlockTexture(e.texture.get());
    }
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    e.level = level;
    e.alpha = 0xff;
  }

  // The source (or its grey level) stretched into the top-left of `out` and tinted, as the
  // renderer's linear stretch and modulated blit would.
  void Stretch(const DrawKey& k, int level, Uint8* out, int pitch) {
    const SDL_Surface* from = Pixels(level);
    if (!from) return;
    const Uint8* rows = static_cast<const Uint8*>(from->pixels) + k.src.y * from->pitch + k.src.x * 4;
    int rowPitch = from->pitch;
    SurfacePtr owned;
    if (k.w != k.src.w || k.h != k.src.h) {
      SDL_Surface* stretched = Scratch(k.w, k.h, owned);
      if (!stretched) return;
      SDL_Rect s{k.src.x, k.src.y, k.src.w, k.src.h}, d{0, 0, k.w, k.h};
      SDL_SoftStretchLinear(const_cast<SDL_Surface*>(from), &s, stretched, &d);
      rows = static_cast<const Uint8*>(stretched->pixels);
      rowPitch = stretched->pitch;
    }
    for (int y = 0; y < k.h; ++y) std::memcpy(out + y * pitch, rows + y * rowPitch, static_cast<std::size_t>(k.w) * 4);
    ApplyTint(out, pitch, k.w, k.h, k.tint);
  }

  // The surface a stretch to w x h goes through: one kept for all of them, grown while it stays
  // within kMaxScratchPixels, else `owned`, made for this stretch alone. Grown without a bound it
  // would become as wide as the widest copy and as tall as the tallest (a panel's edge across a
  // phone screen) at once.
  static SDL_Surface* Scratch(int w, int h, SurfacePtr& owned) {
    static SurfacePtr scratch;
    if (scratch && scratch->w >= w && scratch->h >= h) return scratch.get();
    const int grownW = std::max(w, scratch ? scratch->w : 0), grownH = std::max(h, scratch ? scratch->h : 0);
    if (static_cast<long>(grownW) * grownH > kMaxScratchPixels) {
      owned = NewSurface(w, h);
      return owned.get();
    }
    scratch = NewSurface(grownW, grownH);
    return scratch.get();
  }

  // Multiplies the copy's own alpha by `alpha` in place: what the renderer's alpha modulation
  // would do, without its slow blit. The copy's alpha is kept the first time.
  bool ApplyAlpha(BakedCopyEntry& e, std::uint8_t alpha) {
    if (e.alpha == alpha) return true;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.texture.get(), nullptr, &locked, &pitch) != 0) return false;
    const int w = e.key.w, h = e.key.h;
    if (e.alphas.empty()) {
      const long before = e.Cost();
      e.alphas.reserve(static_cast<std::size_t>(e.slotW) * e.slotH);
      e.alphas.resize(static_cast<std::size_t>(w) * h);
      for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(locked) + y * pitch);
        for (int x = 0; x < w; ++x)
          e.alphas[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(row[x] >> 24);
      }
      Account(e.Cost() - before);
    }
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(locked) + y * pitch);
      const std::uint8_t* a = e.alphas.data() + static_cast<std::size_t>(y) * w;
      for (int x = 0; x < w; ++x) row[x] = (row[x] & 0x00ffffffu) | (Uint32{a[x]} * alpha / 255) << 24;
    }
    SDL_UnlockTexture(e.texture.get());
    e.alpha = alpha;
    return true;
  }
};

Texture::Texture(SDL_Renderer* renderer, SDL_Surface& surface, std::string name) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  static std::uint64_t serials = 0;
  m.renderer = renderer;
  m.name = std::move(name);
  m.serial = ++serials;
  m.width = surface.w;
  m.height = surface.h;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
      !SDL_ISPIXELFORMAT_INDEXED(surface.format->format)) {
    // The pixels go straight into the texture, which copies and grey levels then read.
    m.texture.reset(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STREAMING, m.width, m.height));
    m.pixels = Impl::View(m.texture.get(), m.width, m.height);
    if (m.pixels) {
      SDL_ConvertPixels(m.width, m.height, surface.format->format, surface.pixels, surface.pitch, kFormat,
                        m.pixels->pixels, m.pixels->pitch);
      SDL_SetTextureBlendMode(m.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(m.texture.get(), SDL_ScaleModeLinear);
    }
  }
  const bool viewed = m.pixels != nullptr;
  if (!viewed) {
    m.pixels.reset(SDL_ConvertSurfaceFormat(&surface, kFormat, 0));
    if (m.pixels) m.texture = m.Upload(*m.pixels);
  }
  assert(m.pixels && "out of memory for a texture");
  m.opaque = AllOpaque(*m.pixels);
  m.solidWhite = m.opaque && AllWhite(*m.pixels);
  // The renderer holds the pixels now; keep a second copy only where they cannot be read back.
  if (!viewed && m.texture && SDL_RenderTargetSupported(renderer)) m.pixels.reset();
}

Texture::Texture(SDL_Renderer* renderer, const Image& image, std::string name)
    : Texture(renderer,
              *SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(),
                                                             image.height(), 32, image.width() * 4,
                                                             SDL_PIXELFORMAT_RGBA32)),
              std::move(name)) {}

Texture::~Texture() = default;

int Texture::width() const { return impl_->width; }
int Texture::height() const { return impl_->height; }
const std::string& Texture::name() const { return impl_->name; }
std::uint64_t Texture::serial() const { return impl_->serial; }
bool Texture::opaque() const { return impl_->opaque; }
bool Texture::solidWhite() const { return impl_->solidWhite; }

std::optional<std::uint32_t> Texture::UniformColor(IntRect rect) const {
  Impl& m = *impl_;
  for (const auto& [r, colour] : m.uniform)
    if (r == rect) return colour;
  std::optional<std::uint32_t> colour;
  const SurfacePtr readBack = m.pixels ? nullptr : m.ReadBack();  // not kept: asked once a rect
  const SDL_Surface* s = m.pixels ? m.pixels.get() : readBack.get();
  if (s && rect.w > 0 && rect.h > 0 && rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= s->w &&
      rect.y + rect.h <= s->h) {
    const auto at = [s](int x, int y) {
      return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    };
    colour = at(rect.x, rect.y);
    for (int y = rect.y; y < rect.y + rect.h && colour; ++y)
      for (int x = rect.x; x < rect.x + rect.w; ++x)
        if (at(x, y) != *colour) {
          colour.reset();
          break;
        }
  }
  m.uniform.emplace_back(rect, colour);
  return colour;
}

Image Texture::ToImage() const {
  const SDL_Surface& s = *impl_->Source();
  Image img(s.w, s.h);
  SDL_ConvertPixels(s.w, s.h, kFormat, s.pixels, s.pitch, SDL_PIXELFORMAT_RGBA32, img.data(), s.w * 4);
  return img;
}

SDL_Texture* Texture::Handle(int grayLevel) const { return impl_->Handle(grayLevel); }

SDL_Texture* Texture::BakedCopy(IntRect src, int w, int h, std::uint32_t tint, int grayLevel,
                                std::uint64_t frame) const {
  // Small draws come and go too fast for a copy per tint: their scaled copy serves them.
  if (w <= 0 || h <= 0 || (w == src.w && h == src.h && tint == kNoTint) ||
      static_cast<long>(w) * h <= kMaxSmallCopyPixels)
    return nullptr;
  Impl& m = *impl_;
  // One copy serves every alpha of a tint (a fade rewrites it in place).
  const DrawKey key{src, w, h, tint | 0xffu};
  Impl::BakedCopyEntry* e = Impl::Find(m.copies, key);
  if (e) {
    e->lastFrame = frame;
    if (e->level != grayLevel) m.Bake(*e, grayLevel);
  } else if ((e = m.Following(key, frame))) {
    // Re-baked at the new size in its texture, grown by an eighth when it no longer fits so
    // that a growing zoom makes a texture every few frames, not every frame.
    const bool fits = e->slotW >= w && e->slotH >= h;
    e = m.Take(e, key, grayLevel, frame, fits ? e->slotW : w + w / 8, fits ? e->slotH : h + h / 8, true);
  } else if (m.Holds(key, frame)) {
    e = m.Take(Impl::FreeCopy(m.copies, kMaxBakedCopies, kStaleFrames, frame, w, h), key, grayLevel, frame, w, h,
               false);
  }
  return e && m.ApplyAlpha(*e, static_cast<std::uint8_t>(tint & 0xffu)) ? e->texture.get() : nullptr;
}

SDL_Texture* Texture::ScaledCopy(IntRect src, int w, int h, int grayLevel, std::uint64_t frame,
                                 std::uint8_t modulation) const {
  if (w <= 0 || h <= 0 || (w == src.w && h == src.h) || static_cast<long>(w) * h > kMaxSmallCopyPixels) return nullptr;
  Impl& m = *impl_;
  const DrawKey key{src, w, h, kNoTint, modulation};
  if (Impl::BakedCopyEntry* e = Impl::Find(Impl::SmallCopies(), key, &m)) {
    e->lastFrame = frame;
    if (e->level != grayLevel) m.Bake(*e, grayLevel);
    return e->texture.get();
  }
  // Any copy not drawn this frame may make room: sizes that come back are remade cheaply.
  Impl::BakedCopyEntry* e = m.Take(
      Impl::FreeCopy(Impl::SmallCopies(), kMaxSmallCopies, 0, frame, SmallSlotSide(w), SmallSlotSide(h), modulation),
      key, grayLevel, frame, SmallSlotSide(w), SmallSlotSide(h), true);
  return e ? e->texture.get() : nullptr;
}

std::uint32_t Texture::TowardsGray(std::uint32_t argb, int level) {
  const int r = static_cast<int>((argb >> 16) & 0xff), g = static_cast<int>((argb >> 8) & 0xff),
            b = static_cast<int>(argb & 0xff);
  const int l = static_cast<int>(
      std::lround(0.299f * static_cast<float>(r) + 0.587f * static_cast<float>(g) + 0.114f * static_cast<float>(b)));
  auto mix = [&](int c, int shift) { return static_cast<std::uint32_t>(c + (l - c) * level / kGrayLevels) << shift; };
  return (argb & 0xff000000u) | mix(r, 16) | mix(g, 8) | mix(b, 0);
}

long Texture::BakedPixels() { return gBakedPixels; }
long Texture::BakedPixelBudget() { return kMaxBakedPixels; }

int Texture::GrayLevel(float amount) { return static_cast<int>(std::lround(Mathf::Clamp01(amount) * kGrayLevels)); }

}  // namespace engine
