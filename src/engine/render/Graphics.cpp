/*
 * Draws sprites, text, fills, lines and triangles through an SDL renderer, and caches the
 * textures, sheets and fonts behind them. A frame runs from BeginFrame through the draws to
 * FlushLabels, which paints the queued labels last. Sprites pass through DrawSprite, which chooses
 * a fill, slices, a part or a fan; unless they become fills or fans, they mostly end in
 * DrawQuadWith, which looks for the cheapest copy. Between BeginRecord and EndRecord the same
 * calls hash their arguments instead of drawing. The clear is put off, so a drawing path must
 * settle clearPending before it hands SDL anything.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>

#include "engine/base/Json.h"

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/base/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlHandles.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/FillTiles.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/LineBatch.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/TextTexture.h"
#include "engine/render/Texture.h"

namespace engine {

// Vertex arrays are handed to SDL_RenderGeometry by a reinterpret_cast, without a copy, so size
// and field offsets must match SDL's own struct.
static_assert(sizeof(Vertex2D) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex2D, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex2D, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex2D, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// A sheet's data lists a few dozen sprites.
constexpr std::size_t kMaxSheetDataBytes = std::size_t{1} << 20;

// fu runs along the edge from p[0] to p[1], fv along the edge from p[0] to p[3]. p[2] is not used,
// so the result is exact for parallelograms only.
Vector2 Lerp(const Quad& q, float fu, float fv) { return q.p[0] + (q.p[1] - q.p[0]) * fu + (q.p[3] - q.p[0]) * fv; }

// The point of the square [-1, 1]^2 (y up) in the direction of `degrees`.
Vector2 SquareEdge(float degrees) {
  const float a = degrees * Mathf::Deg2Rad, dx = std::cos(a), dy = std::sin(a);
  // Dividing by the larger component pushes the unit vector out to the square's edge: 0 degrees
  // stays (1, 0), while 45 degrees goes from (0.71, 0.71) to the corner (1, 1). The larger one is
  // never below about 0.7, so the division is sound.
  const float m = std::max(std::fabs(dx), std::fabs(dy));
  return {dx / m, dy / m};
}

constexpr std::size_t kLabelReserve = 64;
constexpr int kWarmDraws = 2048;  // more than the busiest frame of play queues

// A texel (ARGB bytes) at a grey level, as a grey texture holds it.
Color TexelColor(std::uint32_t argb, int grayLevel) {
  const std::uint32_t p = Texture::TowardsGray(argb, grayLevel);
  return Color::FromBytes(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                          static_cast<int>(p & 0xff), static_cast<int>(p >> 24));
}
}  // namespace

struct Graphics::Impl {
  SDL_Renderer* renderer;
  std::filesystem::path assetDir;
  // Declared before `fonts`: members are destroyed in reverse order, so the fonts are closed while
  // this guard still stands.
  TtfInitGuard ttf;  // fonts work without the platform too (tools)
  bool bakedCopies = false;
  std::unique_ptr<FillTiles> fillTiles;  // the software renderer's translucent fills

  std::vector<std::unique_ptr<Texture>> textures;
  // A null value marks a path whose load failed, which differs from a path that was never asked
  // for.
  std::map<std::string, const Texture*, std::less<>> textureByPath;
  // Entries are added and never removed, and a map does not move its nodes, so the vectors
  // LoadSprites hands out by reference stay where they are.
  std::map<std::string, std::vector<Sprite>, std::less<>> sheets;
  std::deque<Sprite> sprites;  // made in code; a deque keeps their addresses
  const Sprite* white = nullptr;
  const Sprite* missing = nullptr;
  struct FontEntry {
    std::string path;
    int size;
    std::unique_ptr<Font> font;
  };
  std::vector<FontEntry> fonts;

  std::uint64_t frame = 0;
  // The exact amount, which Grayed blends tints by; grayLevel is the step derived from it that
  // selects a texture's grey version. SetView sets both together.
  float gray = 0;
  int grayLevel = 0;
  int width = 1, height = 1;
  Rect view{0, 0, 1, 1};  // where the camera's picture goes, in output pixels
  Vector2 viewCenter;
  float halfWidth = 5, halfHeight = 5;

  struct LabelEntry {
    Rect rect;
    Color color;
    TextAnchor anchor;
  };
  // Kept from frame to frame while `labels` is emptied, so it grows to the largest number of
  // labels a frame has had.
  std::vector<std::unique_ptr<TextTexture>> labelTexts;  // slot i = the i-th label of a frame
  std::vector<LabelEntry> labels;
  std::unique_ptr<LineBatch> lines;
  std::vector<Vertex2D> vertices;  // scratch for fans and fills
  SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
  // The frame's clear waits for the first draw: a first draw that covers the whole output with
  // opaque pixels makes it needless.
  bool clearPending = false;
  Color clearColor;
  bool clipped = false;
  std::vector<TexturePtr> layerTargets;
  // Layers are opaque: in the window's own format when it has no alpha, their copy to the
  // screen is a plain one, with no conversion.
  Uint32 layerFormat = SDL_PIXELFORMAT_ARGB8888;
  bool screenClearPending = false;  // the screen's, while a layer is drawn
  bool recording = false;
  bool recorded = false;       // a record ended, and no frame was drawn since
  bool drawsRecorded = false;  // the frame being drawn was recorded first
  DrawSignature record;

  // While recording: a call's kind and what it would draw go into the record, and the caller
  // draws nothing.
  template <class... T>
  bool Recorded(char kind, const T&... values) {
    if (!recording) return false;
    // The kind goes in first, so that calls of different kinds with the same argument bytes do not
    // feed the record the same data.
    record.Add(kind);
    (record.Add(values), ...);
    return true;
  }
  void RecordText(std::string_view text) {
    // The length keeps neighbouring strings apart: without it "ab" then "c" would add the same
    // bytes as "a" then "bc".
    record.Add(text.size());
    record.AddBytes(text.data(), text.size());
  }

  // Runs the postponed clear once. SDL_RenderClear ignores the clip rectangle, so it may come
  // after SetClipRect and still clears the whole target. It leaves its own draw colour in the
  // renderer.
  void FlushClear() {
    if (!clearPending) return;
    clearPending = false;
    SDL_SetRenderDrawColor(renderer, ColorByte(clearColor.r), ColorByte(clearColor.g), ColorByte(clearColor.b), 255);
    SDL_RenderClear(renderer);
  }
  // True when a draw over `d` leaves no pixel of the target showing. On an 800x600 output {-2, 0,
  // 802, 600} covers, since -2 + 802 reaches 800. Opacity is for the caller to check. Layers are
  // made at the output's size, so the same test serves while one is drawn.
  bool CoversOutput(const SDL_Rect& d) const {
    return !clipped && d.x <= 0 && d.y <= 0 && d.x + d.w >= width && d.y + d.h >= height;
  }
  // A texture drawn as it is: no tint, blended (or not, when opaque and unmodulated).
  static void Plain(SDL_Texture* h) {
    // SDL keeps the blend mode on the texture between draws, and DrawQuadWith may have left this
    // one unblended.
    SDL_SetTextureBlendMode(h, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(h, 255, 255, 255);
    SDL_SetTextureAlphaMod(h, 255);
  }

  void SetDrawColor(Color c) {
    // The mode goes to SDL only when it differs from drawBlend, so code that changes the
    // renderer's mode directly must update drawBlend too, as DrawTriangles does.
    const SDL_BlendMode mode = c.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (mode != drawBlend) {
      SDL_SetRenderDrawBlendMode(renderer, mode);
      drawBlend = mode;
    }
    SDL_SetRenderDrawColor(renderer, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a));
  }
  void QueryOutput() {
    // A failed query gives 1x1 rather than stale or zero sizes, because the aspect is computed by
    // dividing by the height.
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) width = height = 1;
  }

  // SDL's command queue and vertex buffer grow, allocating, to the most draws a frame has
  // queued: a busy frame's worth of invisible draws is queued and run once now.
  void WarmCommandQueue() const {
    SDL_Texture* t = white->texture()->Handle();
    const SDL_Rect d{0, 0, 1, 1};
    SDL_SetTextureAlphaMod(t, 0);
    for (int i = 0; i < kWarmDraws; ++i) SDL_RenderCopy(renderer, t, nullptr, &d);
    SDL_RenderFlush(renderer);
    SDL_SetTextureAlphaMod(t, 255);
  }
};

Graphics::Graphics(SDL_Renderer* renderer, std::filesystem::path assetDir) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->assetDir = std::move(assetDir);
  SDL_RendererInfo info{};
  // Scaled and modulated blits are the software renderer's slow paths; a GPU does them for free.
  impl_->bakedCopies = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // With any other renderer fillTiles stays null, and FillRect then goes straight to SDL's own
  // fill.
  if (impl_->bakedCopies) impl_->fillTiles = std::make_unique<FillTiles>(renderer);
  if (SDL_Window* window = SDL_RenderGetWindow(renderer);
      window && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888)
    impl_->layerFormat = SDL_PIXELFORMAT_RGB888;
  impl_->QueryOutput();
  // A usable view before the first BeginFrame: with halfHeight 5, a 1600x900 output gives a
  // halfWidth of about 8.89.
  impl_->halfWidth = impl_->halfHeight * static_cast<float>(impl_->width) / static_cast<float>(impl_->height);
  impl_->lines = std::make_unique<LineBatch>(*this);
  impl_->labels.reserve(kLabelReserve);
  impl_->vertices.reserve(16);
  // DrawQuadWith and DrawTexels recognise this sprite's texture by its address and turn its draws
  // into fills.
  impl_->white =
      &CreateSprite(CreateTexture(Image(1, 1, Color::White()), "white"), {0, 0, 1, 1}, {0.5f, 0.5f}, 1, "white");
  impl_->missing =
      &CreateSprite(CreateTexture(Image(1, 1, Color(1, 0, 1, 1)), "missing"), {0, 0, 1, 1}, {0.5f, 0.5f}, 1, "missing");
  // Must come after `white` is made, since the warming draws use its texture.
  impl_->WarmCommandQueue();
}

Graphics::~Graphics() = default;

SDL_Renderer* Graphics::renderer() const { return impl_->renderer; }
const std::filesystem::path& Graphics::assetDir() const { return impl_->assetDir; }
int Graphics::width() const { return impl_->width; }
int Graphics::height() const { return impl_->height; }
std::uint64_t Graphics::frame() const { return impl_->frame; }
float Graphics::grayAmount() const { return impl_->gray; }
// Affects the baked and scaled copies only; the fill tiles stay as the constructor set them up.
void Graphics::SetBakedCopies(bool on) { impl_->bakedCopies = on; }
const Sprite& Graphics::whiteSprite() const { return *impl_->white; }
LineBatch& Graphics::lines() { return *impl_->lines; }

// --- resources -------------------------------------------------------------------------------

const Texture* Graphics::LoadTexture(std::string_view relativePath) {
  // A remembered failure is found here too and returned as null, without touching the disk again.
  if (auto it = impl_->textureByPath.find(relativePath); it != impl_->textureByPath.end()) return it->second;
  const std::filesystem::path file = impl_->assetDir / relativePath;
  const Texture* texture = nullptr;
  std::string error;
  std::error_code ec;
  if (auto image = Image::LoadPNG(file, error)) texture = &CreateTexture(*image, std::string(relativePath));
  else if (std::filesystem::exists(file, ec)) Log::Line("Unreadable sprite resource: " + error);
  else Log::Line("Missing sprite resource: " + file.string());
  impl_->textureByPath.emplace(std::string(relativePath), texture);  // a miss is logged once
  return texture;
}

// Registers a picture under a path, so that LoadTexture finds it instead of reading a file. It
// must come before the first LoadTexture of that path: a failed load leaves an entry as well, and
// then the picture given here is ignored.
void Graphics::AddTexture(std::string_view relativePath, const Image& image) {
  if (HasTexture(relativePath)) return;
  impl_->textureByPath.emplace(std::string(relativePath), &CreateTexture(image, std::string(relativePath)));
}

// Tells whether the path has an entry, which is also true after a failed load.
bool Graphics::HasTexture(std::string_view relativePath) const {
  return impl_->textureByPath.find(relativePath) != impl_->textureByPath.end();
}

// Each call makes a new texture, whatever the name; nothing is looked up by it. The vector holds
// pointers, so the returned reference survives later growth.
const Texture& Graphics::CreateTexture(const Image& image, std::string name) {
  impl_->textures.push_back(std::make_unique<Texture>(impl_->renderer, image, std::move(name)));
  return *impl_->textures.back();
}

const Sprite& Graphics::CreateSprite(const Texture& texture, IntRect rect, Vector2 pivot, float pixelsPerUnit,
                                     std::string name, SpriteBorder border) {
  return impl_->sprites.emplace_back(&texture, rect, pivot, pixelsPerUnit, std::move(name), border);
}

namespace {
SpriteBorder ReadBorder(const nlohmann::json& j, SpriteBorder fallback) {
  // Anything but a list of four falls back to the sheet's border. Four entries of which one is not
  // a number make get<int> throw, which LoadSprites catches.
  if (!j.is_array() || j.size() != 4) return fallback;
  return {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
}

// The sprites a sheet's data lists, or a grid of tiles when it lists none, or the whole picture.
std::vector<Sprite> ReadSheet(const nlohmann::json& j, const Texture& t, const std::string& stem,
                              const std::string& where) {
  std::vector<Sprite> out;
  // value() gives the default only when the key is absent; a key with a value of the wrong type
  // throws, and LoadSprites then drops the sheet's data.
  const int tile = j.value("tile", 0);
  // Without a setting of its own, a sheet of 16-pixel tiles gets 16 pixels per unit. With no tile
  // size either this is 0, and `add` uses the sprite's clipped width.
  const float ppu = j.value("pixelsPerUnit", static_cast<float>(tile));
  const SpriteBorder border = ReadBorder(j.value("border", nlohmann::json()), {});
  const IntRect whole{0, 0, t.width(), t.height()};
  auto add = [&](std::string name, IntRect r, Vector2 pivot, SpriteBorder b) {
    // Cuts the rectangle to the picture: {-4, 0, 16, 16} becomes {0, 0, 12, 16}. The pivot is a
    // fraction, so it then applies to the smaller rectangle.
    const IntRect clipped{std::max(r.x, 0), std::max(r.y, 0), std::min(r.x + r.w, whole.w) - std::max(r.x, 0),
                          std::min(r.y + r.h, whole.h) - std::max(r.y, 0)};
    if (clipped != r) Log::Line("Sprite " + name + " lies outside " + where + "; clipped");
    // A sprite wholly outside comes out with a zero or negative size and is left out of the list.
    if (clipped.w <= 0 || clipped.h <= 0) return;
    out.emplace_back(&t, clipped, pivot, ppu > 0 ? ppu : static_cast<float>(clipped.w), std::move(name), b);
  };
  if (j.contains("sprites") && j["sprites"].is_array()) {
    for (const auto& s : j["sprites"]) {
      Vector2 pivot{0.5f, 0.5f};
      if (s.contains("pivot") && s["pivot"].is_array() && s["pivot"].size() == 2)
        pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
      // The default name uses the number of sprites kept so far, so a dropped one leaves no gap in
      // the numbering.
      add(s.value("name", stem + "_" + std::to_string(out.size())),
          {s.value("x", 0), s.value("y", 0), s.value("w", tile), s.value("h", tile)}, pivot,
          ReadBorder(s.value("border", nlohmann::json()), border));
    }
  } else if (tile > 0) {
    // Walks the rows from y 0 and takes whole tiles only: a picture 70 pixels wide with 32-pixel
    // tiles gives two columns, and the last 6 pixels are unused. A tile of 0 never gets here,
    // where the loops would not advance.
    for (int y = 0; y + tile <= t.height(); y += tile)
      for (int x = 0; x + tile <= t.width(); x += tile)
        add(stem + "_" + std::to_string(out.size()), {x, y, tile, tile}, {0.5f, 0.5f}, border);
  } else {
    add(stem, whole, {0.5f, 0.5f}, border);
  }
  return out;
}
}  // namespace

// The list returned is never empty, which LoadSprite relies on when it takes the front. The path
// comes without an extension: the picture is at path + ".png" and its data at path + ".json".
const std::vector<Sprite>& Graphics::LoadSprites(std::string_view resourcePath) {
  if (auto it = impl_->sheets.find(resourcePath); it != impl_->sheets.end()) return it->second;
  const std::string path(resourcePath);
  const std::string stem = std::filesystem::path(path).filename().string();
  std::vector<Sprite> sprites;
  if (const Texture* t = LoadTexture(path + ".png")) {
    const std::filesystem::path dataFile = impl_->assetDir / (path + ".json");
    // No data file is a sheet of one picture; a bad one is said and read as none.
    const RegularFile::ReadResult read = RegularFile::Read(dataFile, kMaxSheetDataBytes);
    if (read.status == RegularFile::ReadStatus::Ok) {
      // With exceptions turned off, malformed text gives a discarded value; that is not an object,
      // so it ends in the log line below.
      const nlohmann::json j = nlohmann::json::parse(read.bytes, nullptr, false);
      if (j.is_object()) {
        try {
          // Assigned only when the whole sheet was read. One bad entry throws away the sprites
          // before it too, and the sheet falls back to the single picture.
          sprites = ReadSheet(j, *t, stem, dataFile.string());
        } catch (const nlohmann::json::exception& e) {
          Log::Line("Bad sprite sheet data in " + dataFile.string() + ": " + e.what());
        }
      } else {
        Log::Line("Bad sprite sheet data in " + dataFile.string() + ": not a JSON object");
      }
    } else if (read.status != RegularFile::ReadStatus::Missing) {
      Log::Line("Bad sprite sheet data in " + dataFile.string() + ": " + read.error);
    }
    // Reached with no data file, with bad data, or when every listed sprite fell outside the
    // picture.
    if (sprites.empty())
      sprites.emplace_back(t, IntRect{0, 0, t->width(), t->height()}, Vector2{0.5f, 0.5f},
                           static_cast<float>(t->width()), stem);
    // Whether a sliced middle is flat is worked out now, not in the frame a panel first shows.
    for (const Sprite& s : sprites)
      if (!s.border().empty()) t->UniformColor(s.middle());
  } else {
    // No picture: the sheet holds one copy of the magenta placeholder. It is cached like any other
    // sheet, so the path is not tried again.
    sprites.push_back(*impl_->missing);
  }
  return impl_->sheets.emplace(path, std::move(sprites)).first->second;
}

const Sprite& Graphics::LoadSprite(std::string_view resourcePath) { return LoadSprites(resourcePath).front(); }

// Returns null when the font cannot be opened. The failure is stored as an entry with no font, so
// later calls find it and neither retry nor log. Entries may move as the vector grows, but the
// Font itself stays at its address.
const Font* Graphics::GetFont(std::string_view relativePath, int pixelSize) {
  for (const auto& f : impl_->fonts)
    if (f.size == pixelSize && f.path == relativePath) return f.font.get();
  const std::filesystem::path file = impl_->assetDir / relativePath;
  std::string error;
  auto font = Font::Open(file, pixelSize, error);
  if (!font) {
    std::error_code ec;
    Log::Line(std::filesystem::exists(file, ec) ? "Unreadable font: " + error : "Missing font: " + file.string());
  }
  impl_->fonts.push_back({std::string(relativePath), pixelSize, std::move(font)});
  return impl_->fonts.back().font.get();
}

// --- the frame ---------------------------------------------------------------------------------

void Graphics::BeginFrame(const Camera* camera) {
  ++impl_->frame;
  // A record counts for one frame. EndRecord sets `recorded`, and this moves it into drawsRecorded
  // and clears it, so a following frame without a record of its own reads false.
  impl_->drawsRecorded = impl_->recorded;
  impl_->recorded = false;
  SetView(camera);
  ClearClipRect();
}

void Graphics::BeginRecord(const Camera* camera) {
  // The view is set before recording starts, because the signature below is built from the values
  // it refreshes.
  SetView(camera);
  impl_->recording = true;
  impl_->drawsRecorded = false;
  impl_->record = DrawSignature();
  AddViewSignature(impl_->record);
  // AddViewSignature leaves out where the view lies in the output, so a picture that only shifts
  // inside a same-sized window changes the hash through this.
  impl_->record.Add(impl_->view);
}

// Ends the hashing and returns the hash of the view and of the calls made since BeginRecord. When
// it equals the hash of the frame already on show, the new frame would look the same.
std::uint64_t Graphics::EndRecord() {
  impl_->recording = false;
  impl_->recorded = true;
  return impl_->record.value();
}

bool Graphics::recording() const { return impl_->recording; }
bool Graphics::drawsRecordedFrame() const { return impl_->drawsRecorded; }

void Graphics::SetView(const Camera* camera) {
  impl_->QueryOutput();
  const Screen::View& v = Screen::view();
  impl_->view = {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.width),
                 static_cast<float>(v.height)};
  // Used without a camera only: a 1280x720 view then shows 5 units up and down and about 8.89 to
  // each side of the origin.
  const float screenAspect = impl_->view.w / impl_->view.h;
  if (camera) {
    impl_->viewCenter = camera->transform().position().xy();
    impl_->halfHeight = camera->orthographicSize();
    impl_->halfWidth = impl_->halfHeight * camera->aspect();
  } else {
    impl_->viewCenter = {};
    impl_->halfHeight = 5;
    impl_->halfWidth = 5 * screenAspect;
  }
  // Read once here, so that the draws of one frame share the same grey even if the global changes
  // while they run.
  impl_->gray = ShaderGlobals::GrayAmount();
  impl_->grayLevel = Texture::GrayLevel(impl_->gray);
}

Image Graphics::Capture() const {
  // A frame that has drawn nothing yet still owes its clear, and without this the pixels read
  // would be older ones.
  impl_->FlushClear();
  Image img(impl_->width, impl_->height);
  SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), impl_->width * 4);
  return img;
}

Graphics::MemoryUse Graphics::memoryUse() const {
  MemoryUse use;
  // An estimate at four bytes a pixel: a 1920x1080 output counts as 8,294,400 bytes. The 64-bit
  // type keeps large sizes from overflowing.
  const auto bytes = [](std::uint64_t w, std::uint64_t h) { return w * h * 4; };
  for (const std::unique_ptr<Texture>& t : impl_->textures)
    use.pictures += bytes(static_cast<std::uint64_t>(t->width()), static_cast<std::uint64_t>(t->height()));
  for (const TexturePtr& t : impl_->layerTargets) {
    int w = 0, h = 0;
    if (t && SDL_QueryTexture(t.get(), nullptr, nullptr, &w, &h) == 0)
      use.layers += bytes(static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(h));
  }
  use.copies = static_cast<std::uint64_t>(Texture::BakedPixels()) * 4;
  use.output = bytes(static_cast<std::uint64_t>(impl_->width), static_cast<std::uint64_t>(impl_->height));
  return use;
}

// Reserves an empty slot; BeginLayer makes the texture. Slots are not removed, so an id stays good
// for the life of this object.
int Graphics::CreateLayerTarget() {
  impl_->layerTargets.emplace_back();
  return static_cast<int>(impl_->layerTargets.size()) - 1;
}

// False for a slot with no texture yet and after the output has changed size; BeginLayer then
// makes a new one, whose contents must be drawn afresh.
bool Graphics::LayerTargetFits(int id) const {
  SDL_Texture* t = impl_->layerTargets.at(static_cast<std::size_t>(id)).get();
  int w = 0, h = 0;
  return t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0 && w == impl_->width && h == impl_->height;
}

// Sends the following draws into the layer's texture until EndLayer. On false the render target
// and the pending clear are as they were, so the caller can draw straight to the screen and must
// not call EndLayer.
bool Graphics::BeginLayer(int id) {
  if (!SDL_RenderTargetSupported(impl_->renderer)) return false;
  TexturePtr& target = impl_->layerTargets.at(static_cast<std::size_t>(id));
  if (!LayerTargetFits(id)) {
    target.reset(
        SDL_CreateTexture(impl_->renderer, impl_->layerFormat, SDL_TEXTUREACCESS_TARGET, impl_->width, impl_->height));
    if (!target) return false;
  }
  if (SDL_SetRenderTarget(impl_->renderer, target.get()) != 0) return false;
  // The screen's postponed clear is set aside and the layer gets one of its own in the same
  // colour. There is one place to keep it, so layers cannot be nested.
  impl_->screenClearPending = impl_->clearPending;
  impl_->clearPending = true;
  ClearClipRect();
  return true;
}

void Graphics::EndLayer() {
  // Must run before the target changes back, or the layer's clear would land on the screen. It
  // also fills a layer in which nothing was drawn.
  impl_->FlushClear();
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  impl_->clearPending = impl_->screenClearPending;
  // The clip that was set before BeginLayer is not restored; a caller that needs one sets it
  // again.
  ClearClipRect();
}

void Graphics::DrawLayer(int id) {
  SDL_Texture* t = impl_->layerTargets.at(static_cast<std::size_t>(id)).get();
  if (!t) return;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  impl_->clearPending = impl_->clearPending && impl_->clipped;  // the layer hides the clear unless clipped
  impl_->FlushClear();
  SDL_RenderCopy(impl_->renderer, t, nullptr, nullptr);
}

// Adds what changes the picture while the draw calls stay the same: output size, camera, grey
// level and clear colour.
void Graphics::AddViewSignature(DrawSignature& s) const {
  const Impl& m = *impl_;
  s.Add(m.width);
  s.Add(m.height);
  s.Add(m.viewCenter);
  s.Add(m.halfWidth);
  s.Add(m.halfHeight);
  s.Add(m.grayLevel);
  s.Add(m.clearColor);
}

void Graphics::Clear(Color color) {
  if (impl_->Recorded('C', color)) return;
  // Nothing reaches SDL yet. When Clear is called twice with no draw between, only the second
  // colour is used.
  impl_->clearPending = true;
  impl_->clearColor = color;
}

void Graphics::FlushLabels() {
  if (impl_->recording) return;  // labels were recorded as they came
  impl_->FlushClear();           // a frame that drew nothing still shows its clear
  for (std::size_t i = 0; i < impl_->labels.size(); ++i) {
    const Impl::LabelEntry& l = impl_->labels[i];
    const Vector2 f = AnchorFraction(l.anchor);
    // The same anchor selects the point in the rectangle and the point of the text that lands on
    // it. For {10, 10, 100, 20} and a fraction of (0.5, 0.5), the text's middle goes to (60, 20).
    DrawText(*impl_->labelTexts[i], {l.rect.x + f.x * l.rect.w, l.rect.y + f.y * l.rect.h}, l.anchor, l.color);
  }
  impl_->labels.clear();
}

void Graphics::Label(const Rect& r, std::string_view text, int pixelSize, Color c, TextAnchor anchor,
                     std::string_view fontPath) {
  if (impl_->Recorded('L', r, pixelSize, c, anchor)) {
    impl_->RecordText(text);
    impl_->RecordText(fontPath);
    return;
  }
  // The slot is the label's position in the frame, so a screen that issues its labels in the same
  // order gets the same TextTexture for each of them again.
  const std::size_t slot = impl_->labels.size();
  if (impl_->labelTexts.size() <= slot) impl_->labelTexts.push_back(std::make_unique<TextTexture>());
  impl_->labelTexts[slot]->Update(*this, fontPath, pixelSize, text);
  impl_->labels.push_back({r, c, anchor});
}

Color Graphics::Grayed(Color c) const {
  const float k = impl_->gray;
  if (k <= 0) return c;
  // The weights add up to 1, so greys and white keep their value. Pure red at half grey has a
  // brightness of 0.299 and becomes about (0.65, 0.15, 0.15); alpha is left alone.
  const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {c.r + (l - c.r) * k, c.g + (l - c.g) * k, c.b + (l - c.b) * k, c.a};
}

// --- screen-space drawing -------------------------------------------------------------------

void Graphics::FillRect(const Rect& r, Color c) {
  if (c.a <= 0 || impl_->Recorded('R', r, c)) return;
  // Whole-pixel edges, so that rectangles sharing an edge neither overlap nor leave a gap.
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  // The far edge is rounded by itself and the size follows from it. With x 10.4 and width 5.3 the
  // fill runs from 10 to 16, and a neighbour starting at 15.7 also starts at 16.
  const SDL_Rect d{x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
                   static_cast<int>(std::lround(r.y + r.h)) - y0};
  if (d.w <= 0 || d.h <= 0) return;
  // Has to come before FlushClear, which would otherwise spend a full clear on pixels about to be
  // covered.
  if (c.a >= 1 && impl_->CoversOutput(d)) impl_->clearPending = false;
  impl_->FlushClear();
  const Uint8 alpha = ColorByte(c.a);
  if (alpha == 0) return;
  // The tiles take alphas from 1 to 254: 0 has returned above and 255 is excluded here. When Fill
  // returns false, the plain fill below does the work.
  if (alpha < 255 && impl_->fillTiles &&
      impl_->fillTiles->Fill(d, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), alpha))
    return;
  impl_->SetDrawColor(c);
  SDL_RenderFillRect(impl_->renderer, &d);
}

void Graphics::FillQuad(const Quad& q, Color c) {
  if (impl_->Recorded('Q', q, c)) return;
  const Vector2 u = q.p[1] - q.p[0], v = q.p[3] - q.p[0];
  // An upright, unmirrored rectangle takes the cheaper route, which also snaps it to whole pixels.
  // A quad that is turned, or whose edges run backwards after a flip, goes on as two triangles.
  if (std::fabs(u.y) < 1e-4f && std::fabs(v.x) < 1e-4f && u.x > 0 && v.y > 0) {
    FillRect({q.p[0].x, q.p[0].y, u.x, v.y}, c);
    return;
  }
  if (c.a <= 0) return;
  const Vertex2D vs[4] = {Vertex2D::At(q.p[0], c, 0, 0), Vertex2D::At(q.p[1], c, 0, 0), Vertex2D::At(q.p[2], c, 0, 0),
                          Vertex2D::At(q.p[3], c, 0, 0)};
  static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(nullptr, vs, kQuadIndices);
}

void Graphics::DrawSprite(const Sprite& s, const Rect& r, Color c, const SpriteDrawOptions& o) {
  DrawSprite(s, Quad::FromRect(r), c, o);
}

void Graphics::DrawSprite(const Sprite& s, const Quad& q, Color c, const SpriteDrawOptions& o) {
  const Texture* t = s.texture();
  if (!t) return;
  // Field by field: the options' padding bytes are not part of the draw.
  if (impl_->Recorded('S', t->serial(), s.rect(), s.border(), q, c, o.sliced, o.borderScale, o.fill, o.fillAmount,
                      o.fillOrigin, o.fillClockwise, o.followGray))
    return;
  // Grey comes in two halves that belong together: the level selects greyed texels, and Grayed
  // treats the tint. Using only one would leave colour in the result.
  const int level = o.followGray ? impl_->grayLevel : 0;
  const Color col = o.followGray ? Grayed(c) : c;
  const IntRect src = s.rect();
  // Covers, dims and flat panels: a fill costs far less than a stretched, tinted copy.
  if (t->solidWhite() && o.fill == FillMethod::None) {
    FillQuad(q, col);
    return;
  }
  // Slicing goes before the fill method: a bordered sprite drawn sliced ignores fill and
  // fillAmount.
  if (o.sliced && !s.border().empty()) {
    DrawSliced(s, q, col, level, o.borderScale);
    return;
  }
  const float amount = Mathf::Clamp01(o.fillAmount);
  switch (o.fill) {
    case FillMethod::None: DrawQuadWith(*t, src, q, col, level); return;
    case FillMethod::Horizontal:
      // Origin 1 fills from the p[1] side: an amount of 0.25 draws the stretch from 0.75 to 1. Any
      // other origin starts at p[0].
      if (o.fillOrigin == 1) DrawPart(*t, src, q, {1 - amount, 0}, {1, 1}, col, level);
      else DrawPart(*t, src, q, {0, 0}, {amount, 1}, col, level);
      return;
    case FillMethod::Vertical:
      // Origin 1 starts at the top edge, p[0] to p[1]. Otherwise the fill rises from the opposite
      // edge, so 0.25 draws from 0.75 to 1 going down.
      if (o.fillOrigin == 1) DrawPart(*t, src, q, {0, 0}, {1, amount}, col, level);
      else DrawPart(*t, src, q, {0, 1 - amount}, {1, 1}, col, level);
      return;
    case FillMethod::Radial360:
      if (amount >= 1) DrawQuadWith(*t, src, q, col, level);
      else if (amount > 0) DrawRadial(*t, src, q, col, level, o);
      return;
  }
}

void Graphics::DrawRadial(const Texture& t, IntRect src, const Quad& q, Color c, int grayLevel,
                          const SpriteDrawOptions& o) {
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  // Angles grow counterclockwise in the y-up square, so a clockwise sweep subtracts.
  const float dir = o.fillClockwise ? -1.0f : 1.0f;
  const float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
  auto& vs = impl_->vertices;
  vs.clear();
  auto add = [&](Vector2 sq) {  // a point of the square [-1, 1]^2, y up
    const float fu = (sq.x + 1) * 0.5f, fv = (1 - sq.y) * 0.5f;
    vs.push_back(Vertex2D::At(Lerp(q, fu, fv), c, (src.x + fu * src.w) / tw, (src.y + fv * src.h) / th));
  };
  // Vertex 0 is the centre, which the triangles below share; the points after it follow the rim in
  // sweep order.
  add({0, 0});
  float angle = kStart[std::clamp(o.fillOrigin, 0, 3)];
  float left = 360 * Mathf::Clamp01(o.fillAmount);
  add(SquareEdge(angle));
  while (left > 0) {
    // The next corner (at 45 + 90k degrees) in the sweep's direction.
    float corner = 45 + 90 * (dir < 0 ? std::floor((angle - 45) / 90) : std::ceil((angle - 45) / 90));
    // When the sweep stands on a corner already, rounding returns that same corner; without this
    // step the loop would make no progress.
    if ((corner - angle) * dir < 1e-4f) corner += 90 * dir;
    const float step = (corner - angle) * dir;
    // The sweep ends before the next corner. Origin 0, clockwise, amount 0.25: from -90 it passes
    // the corner at -135 with 45 degrees left, then stops at -180. The rim is bottom, bottom-left
    // corner, left, which makes two triangles over the lower left quarter.
    if (step >= left) {
      add(SquareEdge(angle + dir * left));
      break;
    }
    add(SquareEdge(corner));
    angle = corner;
    left -= step;
  }
  // A full turn has a start, four corners and an end on its rim, so five triangles and 15 indices
  // at most; the array holds 24.
  int indices[3 * 8];
  int n = 0;
  for (int i = 1; i + 1 < static_cast<int>(vs.size()); ++i) {
    indices[n++] = 0;
    indices[n++] = i;
    indices[n++] = i + 1;
  }
  SDL_Texture* h = t.Handle(grayLevel);
  Impl::Plain(h);
  impl_->FlushClear();
  SDL_RenderGeometry(impl_->renderer, h, reinterpret_cast<const SDL_Vertex*>(vs.data()), static_cast<int>(vs.size()),
                     indices, n);
}

void Graphics::DrawSliced(const Sprite& s, const Quad& q, Color c, int grayLevel, float borderScale) {
  const IntRect src = s.rect();
  const SpriteBorder b = s.border();
  // Lengths along the quad's own edges, so borders keep their thickness on a turned quad as well.
  const float lu = (q.p[1] - q.p[0]).Length(), lv = (q.p[3] - q.p[0]).Length();
  if (lu <= 0 || lv <= 0) return;
  // Borders shrink together when the quad is smaller than they are. A sprite with nothing
  // between two borders (a pill whose caps meet) has no middle to stretch: its borders do, so
  // they always meet.
  auto fit = [](float length, int lo, int hi, int texels, float scale) {
    // The tiny minimum avoids a division by zero on an axis without borders; the ratio is then
    // huge and is held to 1.
    const float drawn = std::max(1e-6f, static_cast<float>(lo + hi) * scale);
    // Borders of 10 and 10 in a 32-texel sprite drawn 12 pixels long shrink by 0.6 to 6 each,
    // leaving no middle. In a 20-texel sprite drawn 50 long they grow by 2.5 to 25 each and meet.
    return lo + hi >= texels ? length / drawn : std::min(1.0f, length / drawn);
  };
  const float sx = fit(lu, b.left, b.right, src.w, borderScale);
  const float sy = fit(lv, b.top, b.bottom, src.h, borderScale);
  // The cuts as fractions of the quad: borders of 10 on a length of 100 give 0, 0.1, 0.9 and 1. px
  // and py hold the matching cuts in texels.
  const float fu[4] = {0, b.left * borderScale * sx / lu, 1 - b.right * borderScale * sx / lu, 1};
  const float fv[4] = {0, b.top * borderScale * sy / lv, 1 - b.bottom * borderScale * sy / lv, 1};
  const int px[4] = {0, b.left, src.w - b.right, src.w};
  const int py[4] = {0, b.top, src.h - b.bottom, src.h};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // Skips cells with no texels or no room: the side of a missing border, or the middle when
      // the borders meet.
      if (px[i + 1] <= px[i] || py[j + 1] <= py[j] || fu[i + 1] <= fu[i] || fv[j + 1] <= fv[j]) continue;
      const Quad part{
          {Lerp(q, fu[i], fv[j]), Lerp(q, fu[i + 1], fv[j]), Lerp(q, fu[i + 1], fv[j + 1]), Lerp(q, fu[i], fv[j + 1])}};
      const IntRect texels{src.x + px[i], src.y + py[j], px[i + 1] - px[i], py[j + 1] - py[j]};
      // A flat middle (a panel's body) is a fill: no stretched, modulated copy of it.
      if (i == 1 && j == 1)
        if (const std::optional<std::uint32_t> flat = s.texture()->UniformColor(s.middle())) {
          const Color t = TexelColor(*flat, grayLevel);
          // Multiplying texel and tint gives what a modulated copy would; `c` had its grey applied
          // by DrawSprite, the texel by TexelColor.
          FillQuad(part, {t.r * c.r, t.g * c.g, t.b * c.b, t.a * c.a});
          continue;
        }
      DrawQuadWith(*s.texture(), texels, part, c, grayLevel);
    }
  }
}

void Graphics::DrawTexture(const Texture& t, IntRect src, const Quad& q, Color c, bool followGray) {
  if (impl_->Recorded('T', t.serial(), src, q, c, followGray)) return;
  DrawQuadWith(t, src, q, followGray ? Grayed(c) : c, followGray ? impl_->grayLevel : 0);
}

void Graphics::DrawPart(const Texture& t, IntRect src, const Quad& q, Vector2 from, Vector2 to, Color c,
                        int grayLevel) {
  if (to.x <= from.x || to.y <= from.y) return;
  const Quad part{{Lerp(q, from.x, from.y), Lerp(q, to.x, from.y), Lerp(q, to.x, to.y), Lerp(q, from.x, to.y)}};
  // The cut in texels can be fractional: a quarter of a 10-texel sprite is 2.5, which goes to
  // DrawTexels, while 0.3 gives 3 and goes to DrawQuadWith, whose source is in whole texels. The
  // small tolerance in `whole` absorbs float error in such products.
  const Rect texels{src.x + from.x * src.w, src.y + from.y * src.h, (to.x - from.x) * src.w, (to.y - from.y) * src.h};
  auto whole = [](float a) { return std::fabs(a - std::round(a)) < 1e-3f; };
  if (whole(texels.x) && whole(texels.y) && whole(texels.w) && whole(texels.h)) {
    DrawQuadWith(t,
                 {static_cast<int>(std::lround(texels.x)), static_cast<int>(std::lround(texels.y)),
                  static_cast<int>(std::lround(texels.w)), static_cast<int>(std::lround(texels.h))},
                 part, c, grayLevel);
  } else {
    DrawTexels(t, texels, part, c, grayLevel);  // a cut inside a texel: exact uvs
  }
}

void Graphics::DrawTexels(const Texture& t, const Rect& texels, const Quad& q, Color c, int grayLevel) {
  if (&t == impl_->white->texture()) {
    FillQuad(q, c);
    return;
  }
  const float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
  const float u0 = texels.x / tw, v0 = texels.y / th, u1 = (texels.x + texels.w) / tw, v1 = (texels.y + texels.h) / th;
  const Vertex2D vs[4] = {Vertex2D::At(q.p[0], c, u0, v0), Vertex2D::At(q.p[1], c, u1, v0),
                          Vertex2D::At(q.p[2], c, u1, v1), Vertex2D::At(q.p[3], c, u0, v1)};
  static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_Texture* h = t.Handle(grayLevel);
  // The tint travels in the vertices, so the texture itself is set to neutral.
  Impl::Plain(h);
  impl_->FlushClear();
  SDL_RenderGeometry(impl_->renderer, h, reinterpret_cast<const SDL_Vertex*>(vs), 4, kQuadIndices, 6);
}

// Past the cognitive-complexity bound of the checks; to be split into steps.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void Graphics::DrawQuadWith(const Texture& t, IntRect src, const Quad& q, Color c, int grayLevel) {
  // Draws texels onto a quad by the first route that fits: a fill for the white texture, triangles
  // when the quad is not a rectangle, a copy on whole pixels when it is upright, and a turned or
  // mirrored copy otherwise.
  const Uint8 alpha = ColorByte(c.a);
  if (alpha == 0 || src.w <= 0 || src.h <= 0) return;
  if (&t == impl_->white->texture()) {
    FillQuad(q, c);  // a plain fill beats a stretched one-pixel texture
    return;
  }
  const Vector2 u = q.p[1] - q.p[0], v = q.p[3] - q.p[0];
  const float lu = u.Length(), lv = v.Length();
  if (lu < 1e-3f || lv < 1e-3f) return;
  SDL_Renderer* r = impl_->renderer;
  const SDL_Rect srcRect{src.x, src.y, src.w, src.h};
  const bool parallelogram = ((q.p[0] + u + v) - q.p[2]).Length() < 0.01f;
  // The dot product is compared with the lengths, so the test depends on the angle and not on the
  // size. SDL's copies can turn and mirror a rectangle but not shear it.
  if (!parallelogram || std::fabs(u.x * v.x + u.y * v.y) > 1e-4f * lu * lv) {
    // Sheared or uneven: two textured triangles.
    DrawTexels(
        t, {static_cast<float>(src.x), static_cast<float>(src.y), static_cast<float>(src.w), static_cast<float>(src.h)},
        q, c, grayLevel);
    return;
  }
  // A negative cross product means the quad is mirrored. Mirrored left to right, u is (-10, 0) and
  // v (0, 10): a flip and no turn. Mirrored top to bottom, u is (10, 0) and v (0, -10): the same
  // horizontal flip with half a turn, which together make a vertical one.
  const bool flip = u.x * v.y - u.y * v.x < 0;
  // The turn that takes the texture's down direction onto v (screen y is down: clockwise).
  const double degrees = std::atan2(-v.x, v.y) * Mathf::Rad2Deg;
  const Vector2 centre = (q.p[0] + q.p[2]) * 0.5f;
  SDL_Texture* h = nullptr;
  const SDL_Rect* from = &srcRect;
  SDL_Rect copyRect{};  // a copy sits in its texture's top-left
  // A baked copy (drawn size, tint multiplied in) needs neither scaling nor modulation; a small
  // scaled copy needs no scaling. Opaque pixels drawn unmodulated and unturned need no blending.
  auto pick = [&](int w, int hgt, bool turned) {
    const Uint8 r8 = ColorByte(c.r), g8 = ColorByte(c.g), b8 = ColorByte(c.b);
    // This is also the result of `pick`: true means that what lies below may show through, so the
    // draw cannot replace the clear. A turned copy counts as blended even when its texels are
    // opaque.
    const bool blend = !t.opaque() || alpha < 255 || turned;
    if (impl_->bakedCopies) {
      const std::uint32_t tint = std::uint32_t{r8} << 24 | std::uint32_t{g8} << 16 | std::uint32_t{b8} << 8 | alpha;
      copyRect = {0, 0, w, hgt};
      // The tint is part of what identifies the copy and is already in its pixels, so no colour or
      // alpha modulation is set. Null means there is no such copy, and the next kind is tried.
      if ((h = t.BakedCopy(src, w, hgt, tint, grayLevel, impl_->frame))) {
        from = &copyRect;
        SDL_SetTextureBlendMode(h, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        return blend;
      }
      const bool coloured = r8 != 255 || g8 != 255 || b8 != 255;
      // The flags tell which kinds of work the draw will still need from SDL, as the scaled copy
      // is untinted. If this is null too, the full texture is used with srcRect.
      h = t.ScaledCopy(src, w, hgt, grayLevel, impl_->frame,
                       (coloured ? Texture::kColourMod : 0) | (alpha < 255 ? Texture::kAlphaMod : 0) |
                           (blend ? Texture::kBlended : 0));
      if (h) from = &copyRect;
    }
    if (!h) h = t.Handle(grayLevel);
    SDL_SetTextureBlendMode(h, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // Set at each draw, because the same handle may carry the tint of an earlier one.
    SDL_SetTextureColorMod(h, r8, g8, b8);
    SDL_SetTextureAlphaMod(h, alpha);  // 255 when opaque: no modulation cost
    return blend;
  };
  if (!flip && std::fabs(degrees) < 0.01) {
    // Whole-pixel edges: neighbours meet exactly, and the size picks a baked copy.
    const int x0 = static_cast<int>(std::lround(centre.x - lu * 0.5f));
    const int y0 = static_cast<int>(std::lround(centre.y - lv * 0.5f));
    const SDL_Rect d{x0, y0, static_cast<int>(std::lround(centre.x + lu * 0.5f)) - x0,
                     static_cast<int>(std::lround(centre.y + lv * 0.5f)) - y0};
    if (d.w <= 0 || d.h <= 0) return;
    // `pick` must be called whatever the size, as it sets `h` and `from`; only then does its
    // result decide whether the clear can be dropped.
    if (!pick(d.w, d.h, false) && impl_->CoversOutput(d)) impl_->clearPending = false;
    impl_->FlushClear();
    SDL_RenderCopy(r, h, from, &d);
    return;
  }
  // A turned copy keeps its fractional position and has only its size rounded, to at least one
  // pixel, so that a size can be asked of the copies.
  const int w = std::max(1, static_cast<int>(std::lround(lu))), hgt = std::max(1, static_cast<int>(std::lround(lv)));
  const SDL_FRect d{centre.x - static_cast<float>(w) * 0.5f, centre.y - static_cast<float>(hgt) * 0.5f,
                    static_cast<float>(w), static_cast<float>(hgt)};
  pick(w, hgt, true);
  impl_->FlushClear();
  // The null point makes SDL turn the copy about the middle of `d`, which is why `d` was built
  // around the quad's centre.
  SDL_RenderCopyExF(r, h, from, &d, degrees, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Graphics::DrawText(const TextTexture& text, Vector2 pos, TextAnchor anchor, Color c, float scale,
                        float degreesCCW) {
  const Texture* t = text.texture();
  if (!t || impl_->Recorded('X', t->serial(), pos, anchor, c, scale, degreesCCW)) return;
  const Vector2 f = AnchorFraction(anchor);
  const float w = static_cast<float>(t->width()) * scale, h = static_cast<float>(t->height()) * scale;
  // Places the rectangle so that its anchor point falls on `pos`: a 100x20 text with fraction
  // (0.5, 0.5) at (60, 20) starts at (10, 10). The turn uses the same point, given with y up.
  const Rect r{pos.x - f.x * w, pos.y - f.y * h, w, h};
  // Glyphs are white: the colour alone carries the grey blend.
  DrawQuadWith(*t, {0, 0, t->width(), t->height()}, Quad::FromRect(r, degreesCCW, {f.x, 1 - f.y}), Grayed(c), 0);
}

void Graphics::DrawTriangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                             bool followGray) {
  if (vertices.empty() || indices.empty()) return;
  // The arrays follow with their lengths, and 0 stands for no texture. followGray affects the
  // texture only: vertex colours are drawn as given, so a caller that wants them grey passes them
  // through Grayed.
  if (impl_->Recorded('G', texture ? texture->serial() : 0, followGray)) {
    impl_->record.AddAll(vertices);
    impl_->record.AddAll(indices);
    return;
  }
  SDL_Texture* h = nullptr;
  impl_->FlushClear();
  if (texture) {
    h = texture->Handle(followGray ? impl_->grayLevel : 0);
    Impl::Plain(h);
  } else {
    // Opaque colours blend to themselves. Unblended, the software renderer fills a triangle in
    // place; blended, it fills a surface of the triangle's bounds first (a full-screen gradient
    // takes the screen's size again in them).
    const bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const Vertex2D& v) { return v.a == 255; });
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (impl_->drawBlend != mode) {
      // Without a texture SDL uses the renderer's blend mode, which FillRect and DrawLine share,
      // so the change is noted in drawBlend.
      SDL_SetRenderDrawBlendMode(impl_->renderer, mode);
      impl_->drawBlend = mode;
    }
  }
  SDL_RenderGeometry(impl_->renderer, h, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void Graphics::CopyTexture(SDL_Texture* texture, IntRect dst, bool opaque) {
  const SDL_Rect d{dst.x, dst.y, dst.w, dst.h};
  // Recorded by its address: a cache that redraws its texture records what it holds instead.
  if (d.w <= 0 || d.h <= 0 || impl_->Recorded('K', texture, dst, opaque)) return;
  // `opaque` is the caller's word. If it is given for a texture with see-through pixels, the clear
  // is dropped and old contents show there. The blend mode is not set here either and stays as the
  // texture has it.
  if (opaque && impl_->CoversOutput(d)) impl_->clearPending = false;
  impl_->FlushClear();
  SDL_RenderCopy(impl_->renderer, texture, nullptr, &d);
}

void Graphics::DrawLine(Vector2 a, Vector2 b, Color c) {
  if (c.a <= 0 || impl_->Recorded('D', a, b, c)) return;
  // Comes before SetDrawColor, because a clear sets the draw colour to its own and the line would
  // be drawn in that.
  impl_->FlushClear();
  impl_->SetDrawColor(c);
  SDL_RenderDrawLineF(impl_->renderer, a.x, a.y, b.x, b.y);
}

void Graphics::SetClipRect(const Rect& r) {
  if (impl_->Recorded('P', r)) return;
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  // Rounded like FillRect, so a clip and a fill of the same rectangle end on the same pixels. A
  // new clip replaces the last one; they do not intersect.
  const SDL_Rect d{x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
                   static_cast<int>(std::lround(r.y + r.h)) - y0};
  SDL_RenderSetClipRect(impl_->renderer, &d);
  // Set even when the clip spans the whole output; the only cost is a clear that could have been
  // skipped.
  impl_->clipped = true;
}

void Graphics::ClearClipRect() {
  if (impl_->Recorded('p')) return;
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  impl_->clipped = false;
}

// --- world view --------------------------------------------------------------------------------

Vector2 Graphics::WorldToScreen(Vector3 world) const {
  const Impl& m = *impl_;
  // The view's centre maps to the middle and y is turned over. In a 1600x900 view at the origin
  // with halfHeight 5, world (0, 0) lands on (800, 450) and y 5 on the top row, 0. z has no
  // effect.
  return {m.view.x + ((world.x - m.viewCenter.x) / (2 * m.halfWidth) + 0.5f) * m.view.w,
          m.view.y + (0.5f - (world.y - m.viewCenter.y) / (2 * m.halfHeight)) * m.view.h};
}

// Measured on the height: 900 pixels over 10 units is 90.
float Graphics::pixelsPerUnit() const { return impl_->view.h / (2 * impl_->halfHeight); }

Quad Graphics::WorldQuad(const Matrix4& world, Vector2 min, Vector2 max) const {
  auto at = [&](float x, float y) { return WorldToScreen(world.MultiplyPoint({x, y, 0})); };
  // Corners go top-left, top-right, bottom-right, bottom-left in the object's own space, the order
  // in which the drawing code reads p[0] to p[3].
  return {{at(min.x, max.y), at(max.x, max.y), at(max.x, min.y), at(min.x, min.y)}};
}

void Graphics::DrawSpriteWorld(const Sprite& s, const Matrix4& world, Color c, bool flipX, bool flipY) {
  const Vector2 size = s.size(), pivot = s.pivot();
  // Puts the pivot at the object's origin: a 2x1 sprite with pivot (0.5, 0.5) spans (-1, -0.5) to
  // (1, 0.5).
  const Vector2 min{-pivot.x * size.x, -pivot.y * size.y};
  Quad q = WorldQuad(world, min, min + size);
  // Swapping corners mirrors the picture inside the same area. The quad does not move, even when
  // the pivot is off centre.
  if (flipX) {
    std::swap(q.p[0], q.p[1]);
    std::swap(q.p[2], q.p[3]);
  }
  if (flipY) {
    std::swap(q.p[0], q.p[3]);
    std::swap(q.p[1], q.p[2]);
  }
  DrawSprite(s, q, c);
}

}  // namespace engine
