// Drawing on the SDL renderer: textures and sprite sheets, fonts, and the screen-space
// primitives that every drawable uses (sprites into quads, fills, text, triangles, lines),
// plus the frame's world view (from the camera) and the immediate-mode labels.
// Screen space is pixels with y down. Graphics owns every texture, sprite and font it hands out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class DrawSignature;
class Font;
class Image;
class LineBatch;
class TextTexture;
class Texture;

class Graphics {
 public:
  static constexpr std::string_view kDefaultFont = engine::kDefaultFont;

  Graphics(SDL_Renderer* renderer, std::filesystem::path assetDir);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  SDL_Renderer* renderer() const;
  const std::filesystem::path& assetDir() const;
  int width() const;
  int height() const;

  // --- resources ---------------------------------------------------------------------------
  // Every sprite of "<assetDir>/<path>.png" (+ ".json"), in listed order; cached per path.
  // A missing picture is logged and answered with one magenta pixel sprite.
  const std::vector<Sprite>& LoadSprites(std::string_view resourcePath);
  const Sprite& LoadSprite(std::string_view resourcePath);
  // A picture by its path under the asset folder, with extension; null (logged) if missing.
  const Texture* LoadTexture(std::string_view relativePath);
  // A picture decoded elsewhere (a loader thread) becomes the texture LoadTexture gives for its
  // path. Main thread.
  void AddTexture(std::string_view relativePath, const Image& image);
  bool HasTexture(std::string_view relativePath) const;
  const Texture& CreateTexture(const Image& image, std::string name = "");
  const Sprite& CreateSprite(const Texture& texture, IntRect rect, Vector2 pivot = {0.5f, 0.5f},
                             float pixelsPerUnit = 100, std::string name = "", SpriteBorder border = {});
  const Sprite& whiteSprite() const;
  // Cached by path and size; null (logged once) when the file is missing.
  const Font* GetFont(std::string_view relativePath, int pixelSize);

  // --- the frame (RenderSystem) ----------------------------------------------------------
  void BeginFrame(const Camera* camera);
  void Clear(Color color);
  void FlushLabels();
  std::uint64_t frame() const;
  // The frame's grey-scale blend (0..1) from the global shader state.
  float grayAmount() const;
  Color Grayed(Color c) const;
  // Turns baked copies (textures kept at their drawn size and tint) on or off; on by default
  // on the software renderer only.
  void SetBakedCopies(bool on);
  // The pixels drawn so far this frame (tests, tools).
  Image Capture() const;
  // Bytes the renderer's textures hold, at four a pixel: the pictures, the layer targets, the
  // baked and scaled copies, and the output (the window's frame on the software renderer). The
  // memory breakdown of the benchmarks.
  struct MemoryUse {
    std::uint64_t pictures = 0, layers = 0, copies = 0, output = 0;
  };
  MemoryUse memoryUse() const;

  // --- the draw list (RenderSystem) ----------------------------------------------------------
  // From here to EndRecord a frame is only written down: each drawing call adds what it would
  // draw (texture, part, corners, colour, text, clip) to a signature; nothing is drawn, no copy
  // is made and the frame count stays.
  void BeginRecord(const Camera* camera);
  // What was recorded: the same value on two frames means the same pixels.
  std::uint64_t EndRecord();
  bool recording() const;
  // This frame's drawing follows its record: the drawables ran once already this frame, so
  // what a drawable does once a frame besides drawing (a log line) is done.
  bool drawsRecordedFrame() const;

  // --- layer targets (CachedLayer) -----------------------------------------------------------
  // A texture of the output's size to draw into; an id for the calls below.
  int CreateLayerTarget();
  // It exists at the output's current size.
  bool LayerTargetFits(int id) const;
  // Draws go into the target, from this frame's clear (so it comes out opaque), until EndLayer.
  // False (drawing stays on the screen) when the renderer has no render targets.
  bool BeginLayer(int id);
  void EndLayer();
  // The target over the whole output, as opaque pixels.
  void DrawLayer(int id);
  // The output size, the view, the grey level and the clear colour: what every draw depends on.
  void AddViewSignature(DrawSignature& s) const;

  // --- screen-space drawing ----------------------------------------------------------------
  void FillRect(const Rect& r, Color c);
  void FillQuad(const Quad& q, Color c);
  void DrawSprite(const Sprite& s, const Rect& r, Color c = Color::White(), const SpriteDrawOptions& o = {});
  void DrawSprite(const Sprite& s, const Quad& q, Color c = Color::White(), const SpriteDrawOptions& o = {});
  void DrawTexture(const Texture& t, IntRect src, const Quad& q, Color c = Color::White(), bool followGray = false);
  // `anchor` says which point of the text sits at `pos`; turned about that point.
  void DrawText(const TextTexture& text, Vector2 pos, TextAnchor anchor, Color c = Color::White(), float scale = 1,
                float degreesCCW = 0);
  // Indices are into `vertices`, three a triangle; uvs 0..1 over the texture.
  void DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                     bool followGray = false);
  void DrawLine(Vector2 a, Vector2 b, Color c);
  // A texture its caller made (a render cache) copied as it is into `dst`; `opaque` when every
  // pixel of it is, so that covering the screen makes the frame's clear needless.
  void CopyTexture(SDL_Texture* texture, IntRect dst, bool opaque);
  void SetClipRect(const Rect& r);
  void ClearClipRect();

  // --- world view (the frame's camera) -----------------------------------------------------
  Vector2 WorldToScreen(Vector3 world) const;
  float pixelsPerUnit() const;
  // The screen quad of the local box [min, max] under `world` (texture top-left at (min.x, max.y)).
  Quad WorldQuad(const Matrix4& world, Vector2 min, Vector2 max) const;
  void DrawSpriteWorld(const Sprite& s, const Matrix4& world, Color c, bool flipX = false, bool flipY = false);
  LineBatch& lines();

  // Immediate-mode text: queued and drawn after every overlay of this frame.
  void Label(const Rect& r, std::string_view text, int pixelSize, Color c, TextAnchor anchor = TextAnchor::UpperLeft,
             std::string_view fontPath = kDefaultFont);

 private:
  struct Impl;
  // The frame's world view from the camera, the output size and the grey level.
  void SetView(const Camera* camera);
  void DrawQuadWith(const Texture& t, IntRect src, const Quad& q, Color c, int grayLevel);
  // The part [from, to] (fractions of the rect, v down) of `src` into the same part of `q`.
  void DrawPart(const Texture& t, IntRect src, const Quad& q, Vector2 from, Vector2 to, Color c, int grayLevel);
  void DrawTexels(const Texture& t, const Rect& texels, const Quad& q, Color c, int grayLevel);
  void DrawRadial(const Texture& t, IntRect src, const Quad& q, Color c, int grayLevel, const SpriteDrawOptions& o);
  void DrawSliced(const Sprite& s, const Quad& q, Color c, int grayLevel, float borderScale);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
