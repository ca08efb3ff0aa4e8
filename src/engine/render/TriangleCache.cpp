#include "engine/render/TriangleCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/platform/SdlHandles.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

struct TriangleCache::Impl {
  std::vector<Vertex2D> vertices;  // as last given, screen pixels
  std::vector<int> indices;
  const Texture* source = nullptr;
  int level = 0;
  bool baked = false;
  bool lastFromBake = false;
  bool opaque = false;
  TexturePtr texture;
  int textureW = 0, textureH = 0;
  bool textureOpaque = false;  // made without an alpha channel
  SDL_Rect dst{};
  std::vector<Vertex2D> shifted;  // the vertices in the texture's own pixels

  bool Same(const Texture* t, int lvl, std::span<const Vertex2D> vs, std::span<const int> is) const {
    return t == source && lvl == level && vs.size() == vertices.size() && is.size() == indices.size() &&
           std::memcmp(vs.data(), vertices.data(), vs.size_bytes()) == 0 &&
           std::equal(is.begin(), is.end(), indices.begin());
  }
  void Remember(const Texture* t, int lvl, std::span<const Vertex2D> vs, std::span<const int> is) {
    source = t;
    level = lvl;
    vertices.assign(vs.begin(), vs.end());
    indices.assign(is.begin(), is.end());
    baked = false;
  }
  // Every triangle's colours change only with y: no channel has a slope across.
  bool ShadedOnlyDownwards() const {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vertex2D &a = vertices[static_cast<std::size_t>(indices[i])],
                     &b = vertices[static_cast<std::size_t>(indices[i + 1])],
                     &c = vertices[static_cast<std::size_t>(indices[i + 2])];
      const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      if (std::fabs(det) < 1e-6f) continue;
      // d(channel)/dx of the triangle's plane, times det.
      auto slope = [&](std::uint8_t Vertex2D::*ch) {
        const float ca = static_cast<float>(a.*ch), cb = static_cast<float>(b.*ch), cc = static_cast<float>(c.*ch);
        return std::fabs((cb - ca) * (c.y - a.y) - (cc - ca) * (b.y - a.y));
      };
      // Less than a hundredth of a level across the whole triangle.
      const float limit = 0.01f * std::fabs(det) /
                          std::max(1.0f, std::max({std::fabs(b.x - a.x), std::fabs(c.x - a.x), std::fabs(c.x - b.x)}));
      if (slope(&Vertex2D::r) > limit || slope(&Vertex2D::g) > limit || slope(&Vertex2D::b) > limit) return false;
    }
    return true;
  }

  // Renders the list into a texture of its bounds (clipped to the screen); false when the
  // renderer cannot draw into textures.
  bool Bake(Graphics& g) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool allOpaque = source == nullptr;
    for (const Vertex2D& v : vertices) {
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
      allOpaque = allOpaque && v.a == 255;
    }
    // Opaque only if the triangles fill their bounds, edges on whole pixels: then no pixel of
    // the texture is left transparent and it can be copied without blending.
    auto whole = [](float v) { return v == std::floor(v); };
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vertex2D &a = vertices[static_cast<std::size_t>(indices[i])],
                     &b = vertices[static_cast<std::size_t>(indices[i + 1])],
                     &c = vertices[static_cast<std::size_t>(indices[i + 2])];
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    opaque = allOpaque && whole(x0) && whole(y0) && whole(x1) && whole(y1) &&
             std::fabs(area - static_cast<double>(x1 - x0) * (y1 - y0)) < 1.0;
    const int left = std::max(0, static_cast<int>(std::floor(x0))), top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(g.width(), static_cast<int>(std::ceil(x1)));
    const int bottom = std::min(g.height(), static_cast<int>(std::ceil(y1)));
    dst = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    baked = true;
    if (dst.w == 0 || dst.h == 0) return true;
    // Untextured, filling its bounds and shaded only from top to bottom (a background), every
    // row is one colour: a column of them, stretched across, gives the same pixels in a sliver
    // of the memory (a full-screen texture is megabytes on a large screen).
    const bool column = opaque && !source && ShadedOnlyDownwards();
    const int w = column ? 1 : dst.w, h = dst.h;
    SDL_Renderer* r = g.renderer();
    if (!texture || textureW != w || textureH != h || textureOpaque != opaque) {
      texture.reset(SDL_CreateTexture(r, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, w, h));
      textureW = w;
      textureH = h;
      textureOpaque = opaque;
    }
    if (!texture) return baked = false;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    // An opaque list is copied without blending, the cheap copy.
    SDL_SetTextureBlendMode(texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    shifted.assign(vertices.begin(), vertices.end());
    for (Vertex2D& v : shifted) {
      v.x = (v.x - static_cast<float>(left)) * static_cast<float>(w) / static_cast<float>(dst.w);
      v.y -= static_cast<float>(top);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, texture.get()) != 0) return baked = false;
    SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(r, &drawBlend);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderClear(r);
    // Written as they are, alpha included: copying the texture blends them once, as a direct
    // draw would.
    SDL_Texture* handle = source ? source->Handle(level) : nullptr;
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_BLEND;
    if (handle) {
      SDL_GetTextureBlendMode(handle, &sourceBlend);
      SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(handle, 255, 255, 255);
      SDL_SetTextureAlphaMod(handle, 255);
    }
    SDL_RenderGeometry(r, handle, reinterpret_cast<const SDL_Vertex*>(shifted.data()), static_cast<int>(shifted.size()),
                       indices.data(), static_cast<int>(indices.size()));
    if (handle) SDL_SetTextureBlendMode(handle, sourceBlend);
    SDL_SetRenderDrawBlendMode(r, drawBlend);
    SDL_SetRenderTarget(r, previous);
    return true;
  }
};

TriangleCache::TriangleCache() : impl_(std::make_unique<Impl>()) {}
TriangleCache::~TriangleCache() = default;

bool TriangleCache::baked() const { return impl_->lastFromBake; }

void TriangleCache::Draw(Graphics& g, const Texture* texture, std::span<const Vertex2D> vertices,
                         std::span<const int> indices, bool followGray) {
  // A recorded frame writes down the triangles themselves: the baked texture's address says
  // nothing of what it holds, and recording must leave the cache as it was.
  if (g.recording()) {
    g.DrawTriangles(texture, vertices, indices, followGray);
    return;
  }
  Impl& m = *impl_;
  m.lastFromBake = false;
  if (vertices.empty() || indices.empty()) return;
  const int level = followGray ? Texture::GrayLevel(g.grayAmount()) : 0;
  if (!m.Same(texture, level, vertices, indices)) {
    m.Remember(texture, level, vertices, indices);
    // A background (untextured, opaque, shaded only downwards) bakes into a column of pixels at
    // once, for far less than a fill of the screen costs; anything else is drawn directly until
    // it holds.
    const bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const Vertex2D& v) { return v.a == 255; });
    if (texture || !opaque || !m.ShadedOnlyDownwards()) {
      g.DrawTriangles(texture, vertices, indices, followGray);
      return;
    }
  }
  if (!m.baked && !m.Bake(g)) {
    g.DrawTriangles(texture, vertices, indices, followGray);
    return;
  }
  m.lastFromBake = true;
  if (m.dst.w > 0 && m.dst.h > 0) g.CopyTexture(m.texture.get(), {m.dst.x, m.dst.y, m.dst.w, m.dst.h}, m.opaque);
}

}  // namespace engine
