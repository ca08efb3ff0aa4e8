// Sprite sheets and the drawing primitives: sheet order and caching, the missing-file
// fallback, code-made textures, fills, baked copies, labels, lines and the grey-scale blend.
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "RenderTestApp.h"
#include "engine/base/Log.h"
#include "engine/render/LineBatch.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/TextTexture.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::IntRect;
using engine::Rect;

// A strip of `n` tiles of `tile` px, tile i filled with grey level 10 * (i + 1).
Image Strip(int n, int tile) {
  Image img(n * tile, tile);
  for (int x = 0; x < n * tile; ++x)
    for (int y = 0; y < tile; ++y) img.SetPixel(x, y, Color::FromBytes(10 * (x / tile + 1), 0, 0));
  return img;
}

void ExpectPixel(const Image& img, int x, int y, int r, int g, int b, int tolerance = 2) {
  const Color c = img.GetPixel(x, y);
  EXPECT_NEAR(c.r * 255, r, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(c.g * 255, g, tolerance) << "at " << x << "," << y;
  EXPECT_NEAR(c.b * 255, b, tolerance) << "at " << x << "," << y;
}

class GraphicsTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Log::SetListener({}); }
  test::RenderTestApp t;
};

TEST_F(GraphicsTest, SheetSpritesComeInListedOrderAndAreCached) {
  t.WriteSheet("Blocks", Strip(3, 4),
               R"({"tile": 4, "pixelsPerUnit": 2, "border": [1, 1, 1, 1], "sprites": [
                   {"name": "c", "x": 8, "y": 0, "w": 4, "h": 4},
                   {"name": "a", "x": 0, "y": 0, "w": 4, "h": 4, "pivot": [0, 1]},
                   {"name": "b", "x": 4, "y": 0, "w": 4, "h": 4, "border": [0, 2, 0, 2]}]})");
  engine::Graphics& g = t.graphics();
  const auto& sprites = g.LoadSprites("sprites/Blocks");
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0].name(), "c");
  EXPECT_EQ(sprites[1].name(), "a");
  EXPECT_EQ(sprites[2].name(), "b");
  EXPECT_EQ(sprites[0].rect(), (IntRect{8, 0, 4, 4}));
  EXPECT_EQ(sprites[1].pivot(), (engine::Vector2{0, 1}));
  EXPECT_EQ(sprites[0].pivot(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(sprites[0].size(), (engine::Vector2{2, 2}));
  EXPECT_EQ(sprites[0].border().left, 1);
  EXPECT_EQ(sprites[2].border().top, 2);
  EXPECT_EQ(sprites[2].border().left, 0);
  EXPECT_EQ(&g.LoadSprites("sprites/Blocks"), &sprites);
  EXPECT_EQ(&g.LoadSprite("sprites/Blocks"), &sprites[0]);
  // The pixels behind each sprite are the listed tile's.
  const Image pixels = sprites[0].texture()->ToImage();
  EXPECT_NEAR(pixels.GetPixel(sprites[0].rect().x, 0).r * 255, 30, 0.5);
}

TEST_F(GraphicsTest, SheetDefaultsAndGrids) {
  t.WriteSheet("Grid", Strip(3, 4), R"({"tile": 4})");
  t.WriteSheet("Whole", Strip(2, 5));
  t.WriteSheet("NoPpu", Strip(2, 4), R"({"sprites": [{"name": "wide", "x": 0, "y": 0, "w": 8, "h": 4}]})");
  engine::Graphics& g = t.graphics();
  const auto& grid = g.LoadSprites("sprites/Grid");
  ASSERT_EQ(grid.size(), 3u);
  EXPECT_EQ(grid[2].name(), "Grid_2");
  EXPECT_EQ(grid[2].rect(), (IntRect{8, 0, 4, 4}));
  EXPECT_FLOAT_EQ(grid[0].pixelsPerUnit(), 4);
  const auto& whole = g.LoadSprites("sprites/Whole");
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].rect(), (IntRect{0, 0, 10, 5}));
  EXPECT_EQ(whole[0].size(), (engine::Vector2{1, 0.5f}));  // one world unit wide
  EXPECT_FLOAT_EQ(g.LoadSprite("sprites/NoPpu").pixelsPerUnit(), 8);
}

TEST_F(GraphicsTest, MissingSheetIsLoggedOnceAndDrawnMagenta) {
  std::vector<std::string> lines;
  engine::Log::SetListener([&](std::string_view l) { lines.emplace_back(l); });
  engine::Graphics& g = t.graphics();
  const auto& sprites = g.LoadSprites("sprites/Nowhere");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(&g.LoadSprites("sprites/Nowhere"), &sprites);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("sprites/Nowhere.png"), std::string::npos) << lines[0];
  EXPECT_FLOAT_EQ(sprites[0].size().x, 1);
  g.BeginFrame(nullptr);
  g.Clear(Color::Black());
  g.DrawSprite(sprites[0], Rect{0, 0, 64, 64});
  ExpectPixel(g.Capture(), 32, 32, 255, 0, 255);
}

// A font that cannot be opened is logged once, saying whether it is missing or unreadable.
TEST_F(GraphicsTest, AFontThatCannotOpenIsLoggedAsMissingOrUnreadable) {
  std::vector<std::string> lines;
  engine::Log::SetListener([&](std::string_view l) { lines.emplace_back(l); });
  t.assets.Write("fonts/Broken.ttf", "not a font at all");
  engine::Graphics& g = t.graphics();
  EXPECT_EQ(g.GetFont("fonts/Broken.ttf", 20), nullptr);
  EXPECT_EQ(g.GetFont("fonts/Nowhere.ttf", 20), nullptr);
  EXPECT_EQ(g.GetFont("fonts/Broken.ttf", 20), nullptr);
  std::filesystem::create_directories(t.assets / "fonts/Folder.ttf");
  EXPECT_EQ(g.GetFont("fonts/Folder.ttf", 20), nullptr);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("Unreadable font: " + (t.assets / "fonts/Broken.ttf").string() + ": ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("Missing font: ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "Unreadable font: " + (t.assets / "fonts/Folder.ttf").string() + ": not a regular file");
}

TEST_F(GraphicsTest, BadSheetDataFallsBackToTheWholePicture) {
  t.WriteSheet("Broken", Strip(2, 4), "{ not json");
  std::vector<std::string> lines;
  engine::Log::SetListener([&](std::string_view l) { lines.emplace_back(l); });
  const auto& sprites = t.graphics().LoadSprites("sprites/Broken");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].rect(), (IntRect{0, 0, 8, 4}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Broken.json"), std::string::npos);
}

// Data that is a folder or a FIFO is refused without blocking, named, and read as none.
TEST_F(GraphicsTest, SpecialSheetDataFallsBackToTheWholePicture) {
  t.WriteSheet("Folder", Strip(2, 4));
  t.WriteSheet("Fifo", Strip(2, 4));
  std::filesystem::create_directory(t.assets / "sprites/Folder.json");
  ASSERT_EQ(mkfifo((t.assets / "sprites/Fifo.json").c_str(), 0600), 0);
  std::vector<std::string> lines;
  engine::Log::SetListener([&](std::string_view l) { lines.emplace_back(l); });
  for (const char* name : {"Folder", "Fifo"}) {
    const auto& sprites = t.graphics().LoadSprites("sprites/" + std::string(name));
    ASSERT_EQ(sprites.size(), 1u) << name;
    EXPECT_EQ(sprites[0].rect(), (IntRect{0, 0, 8, 4})) << name;
  }
  engine::Log::SetListener({});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "Bad sprite sheet data in " + (t.assets / "sprites/Folder.json").string() + ": not a regular file");
  EXPECT_EQ(lines[1], "Bad sprite sheet data in " + (t.assets / "sprites/Fifo.json").string() + ": not a regular file");
}

TEST_F(GraphicsTest, FillsAndCodeMadeSpritesLandOnTheirPixels) {
  engine::Graphics& g = t.graphics();
  Image img(2, 1);
  img.SetPixel(0, 0, Color(1, 0, 0));
  img.SetPixel(1, 0, Color(0, 0, 1));
  const engine::Sprite& s = g.CreateSprite(g.CreateTexture(img, "two"), {0, 0, 2, 1});
  g.BeginFrame(nullptr);
  g.Clear(Color::Black());
  g.FillRect({0, 0, 32, 64}, Color(0, 1, 0));
  g.FillRect({32, 0, 32, 64}, Color(1, 1, 1, 0.5f));  // half white over black
  g.DrawSprite(s, Rect{0, 40, 64, 20});
  const Image shot = g.Capture();
  ExpectPixel(shot, 10, 10, 0, 255, 0);
  ExpectPixel(shot, 50, 10, 128, 128, 128);
  ExpectPixel(shot, 5, 50, 255, 0, 0, 3);
  ExpectPixel(shot, 60, 50, 0, 0, 255, 3);
}

// Untextured triangles of opaque colours are drawn unblended (in place on the software
// renderer), translucent ones blended: each covers its own pixels and no others.
TEST_F(GraphicsTest, OpaqueTrianglesReplaceWhatIsUnderThemAndTranslucentOnesBlend) {
  engine::Graphics& g = t.graphics();
  const std::vector<int> indices = {0, 1, 2};
  const auto triangle = [](float x0, Color c) {
    return std::vector<engine::Vertex2D>{engine::Vertex2D::At({x0, 0}, c), engine::Vertex2D::At({x0 + 32, 0}, c),
                                         engine::Vertex2D::At({x0, 32}, c)};
  };
  g.BeginFrame(nullptr);
  g.Clear(Color(0, 0, 1));
  g.DrawTriangles(nullptr, triangle(0, Color(1, 0, 0)), indices, false);
  g.DrawTriangles(nullptr, triangle(32, Color(1, 1, 1, 0.5f)), indices, false);
  const Image shot = g.Capture();
  ExpectPixel(shot, 4, 4, 255, 0, 0);
  ExpectPixel(shot, 28, 28, 0, 0, 255);  // beyond the diagonal
  ExpectPixel(shot, 36, 4, 128, 128, 255);
  ExpectPixel(shot, 60, 28, 0, 0, 255);
  ExpectPixel(shot, 4, 50, 0, 0, 255);
}

// Large translucent fills go through tiles of their colour on the software renderer; they must
// blend exactly as a fill does, over every tile, up to each edge, and inside a clip.
TEST(GraphicsFillTest, LargeTranslucentFillsBlendAsAFillDoes) {
  test::RenderTestApp t(600, 300);
  engine::Graphics& g = t.graphics();
  const struct {
    Rect rect;
    Color color;
    bool clip;
  } cases[] = {
      {{0, 0, 600, 300}, Color::FromBytes(13, 16, 32, 179), false},  // the whole frame: 3 x 2 tiles
      {{70, 30, 300, 257}, Color::FromBytes(255, 255, 255, 77), false},
      {{-40, 250, 200, 100}, Color::FromBytes(200, 40, 90, 128), false},  // partly outside
      {{0, 0, 600, 300}, Color::FromBytes(0, 200, 0, 100), true},
  };
  for (const auto& c : cases) {
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    for (int x = 0; x < 600; x += 50) g.FillRect({static_cast<float>(x), 0, 25, 300}, Color::FromBytes(250, 120, 10));
    const Image under = g.Capture();
    if (c.clip) g.SetClipRect({100, 100, 300, 100});
    g.FillRect(c.rect, c.color);
    g.ClearClipRect();
    const Image shot = g.Capture();
    for (int y = 0; y < 300; y += 7)
      for (int x = 0; x < 600; x += 13) {
        const bool inRect = x >= c.rect.x && x < c.rect.x + c.rect.w && y >= c.rect.y && y < c.rect.y + c.rect.h;
        const bool inClip = !c.clip || (x >= 100 && x < 400 && y >= 100 && y < 200);
        const Color u = under.GetPixel(x, y);
        const float a = inRect && inClip ? c.color.a : 0;
        ExpectPixel(shot, x, y, static_cast<int>(std::lround((c.color.r * a + u.r * (1 - a)) * 255)),
                    static_cast<int>(std::lround((c.color.g * a + u.g * (1 - a)) * 255)),
                    static_cast<int>(std::lround((c.color.b * a + u.b * (1 - a)) * 255)));
      }
  }
}

TEST_F(GraphicsTest, BakedCopyDrawsTheSameAsTheScaledModulatedSource) {
  engine::Graphics& g = t.graphics();
  Image img(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      img.SetPixel(x, y, x < 8 ? Color::FromBytes(200, 100, 40) : Color::FromBytes(40, 240, 120));
  const engine::Sprite& s = g.CreateSprite(g.CreateTexture(img, "two"), {0, 0, 16, 8});
  std::vector<Image> frames;
  for (int i = 0; i < 5; ++i) {  // drawn scaled and modulated until the draw has held for a few frames
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.DrawSprite(s, Rect{8, 8, 48, 24}, Color(1, 0.5f, 1, 0.5f));
    frames.push_back(g.Capture());
  }
  for (const Image& f : {frames.front(), frames.back()}) {
    ExpectPixel(f, 14, 20, 100, 25, 20);  // colour x tint x alpha over black
    ExpectPixel(f, 50, 20, 20, 60, 60);
    ExpectPixel(f, 4, 20, 0, 0, 0);
  }
}

// A held draw that zooms and fades at once is re-baked at every size and alpha, and must draw
// as the scaled and modulated source does at each.
TEST(GraphicsZoomTest, AZoomingFadingDrawDrawsAsTheModulatedSourceAtEverySize) {
  test::RenderTestApp t(240, 240);
  engine::Graphics& g = t.graphics();
  Image img(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      img.SetPixel(x, y, x < 8 ? Color::FromBytes(200, 100, 40) : Color::FromBytes(40, 240, 120));
  const engine::Texture& tex = g.CreateTexture(img, "two");
  const engine::Sprite& s = g.CreateSprite(tex, {0, 0, 16, 8});
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const int w = 200 + 2 * std::max(0, i - 3), h = w * 2 / 3;  // held for a copy, then zooming
    const float alpha = 1 - 0.05f * static_cast<float>(i);
    const Color tint(1, 0.5f, 1, alpha);
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.DrawSprite(s, Rect{4, 4, static_cast<float>(w), static_cast<float>(h)}, tint);
    const Image f = g.Capture();
    ExpectPixel(f, 8, 4 + h / 2, static_cast<int>(std::lround(200 * alpha)), static_cast<int>(std::lround(50 * alpha)),
                static_cast<int>(std::lround(40 * alpha)), 3);
    ExpectPixel(f, w - 2, 4 + h / 2, static_cast<int>(std::lround(40 * alpha)),
                static_cast<int>(std::lround(120 * alpha)), static_cast<int>(std::lround(120 * alpha)), 3);
    if (i >= 2) {
      EXPECT_NE(tex.BakedCopy({0, 0, 16, 8}, w, h, 0xff80ffffu, 0, g.frame()), nullptr) << "drawn from its copy";
    }
  }
}

// A fade changes a held draw's alpha every frame: the one copy of that tint is rewritten in
// place and must draw, at every alpha and back at full, as the modulated source does.
TEST(GraphicsFadeTest, AHeldCopyFadesInPlaceAndDrawsAsTheModulatedSource) {
  test::RenderTestApp t(240, 240);
  engine::Graphics& g = t.graphics();
  Image img(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) img.SetPixel(x, y, Color::FromBytes(200, 100, 40, x < 8 ? 255 : 128));
  const engine::Texture& tex = g.CreateTexture(img, "half");
  const engine::Sprite& s = g.CreateSprite(tex, {0, 0, 16, 16});
  const Color tint(1, 0.5f, 1);
  SDL_Texture* copy = nullptr;
  for (const float alpha : {1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 0.5f, 0.2f, 0.5f, 1.0f}) {
    SCOPED_TRACE(alpha);
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.DrawSprite(s, Rect{0, 0, 200, 200}, tint.WithAlpha(alpha));
    const Image shot = g.Capture();
    ExpectPixel(shot, 40, 100, static_cast<int>(std::lround(200 * alpha)), static_cast<int>(std::lround(50 * alpha)),
                static_cast<int>(std::lround(40 * alpha)), 3);
    const float half = alpha * 128 / 255;
    ExpectPixel(shot, 160, 100, static_cast<int>(std::lround(200 * half)), static_cast<int>(std::lround(50 * half)),
                static_cast<int>(std::lround(40 * half)), 3);
    SDL_Texture* now = tex.BakedCopy({0, 0, 16, 16}, 200, 200, 0xff80ff00u | engine::ColorByte(alpha), 0, g.frame());
    if (copy) {
      EXPECT_EQ(now, copy) << "one copy for every alpha of the tint";
    }
    if (now) copy = now;
  }
  EXPECT_NE(copy, nullptr);
}

// The clear waits for the first draw and is left out only when that draw hides it entirely:
// opaque pixels, unmodulated, over the whole frame, no clip.
TEST_F(GraphicsTest, TheClearIsLeftOutOnlyUnderAFullOpaqueFirstDraw) {
  engine::Graphics& g = t.graphics();
  const engine::Sprite& blue = g.CreateSprite(g.CreateTexture(Image(4, 4, Color(0, 0, 1)), "blue"), {0, 0, 4, 4});
  Image half(4, 4, Color(0, 0, 1));
  for (int y = 0; y < 4; ++y) half.SetPixel(3, y, Color(0, 0, 1, 0));  // one transparent column
  const engine::Sprite& holed = g.CreateSprite(g.CreateTexture(half, "holed"), {0, 0, 4, 4});
  const struct {
    const char* name;
    const engine::Sprite* sprite;
    Rect rect;
    float alpha;
    bool clip;
    int r, b;  // expected at the frame's right edge, over a red clear
  } cases[] = {
      {"opaque over all", &blue, {0, 0, 64, 64}, 1, false, 0, 255},
      {"opaque over half", &blue, {0, 0, 32, 64}, 1, false, 255, 0},
      {"translucent over all", &blue, {0, 0, 64, 64}, 0.5f, false, 128, 128},
      {"transparent pixels", &holed, {0, 0, 64, 64}, 1, false, 255, 0},
      {"clipped", &blue, {0, 0, 64, 64}, 1, true, 255, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Last frame's pixels stay green where a wrongly left-out clear would show them.
    g.BeginFrame(nullptr);
    g.Clear(Color(0, 1, 0));
    g.FillRect({0, 0, 64, 64}, Color(0, 1, 0));
    g.Capture();
    g.BeginFrame(nullptr);
    g.Clear(Color(1, 0, 0));
    if (c.clip) g.SetClipRect({0, 0, 48, 64});
    g.DrawSprite(*c.sprite, c.rect, Color(1, 1, 1, c.alpha));
    g.ClearClipRect();
    const Image shot = g.Capture();
    ExpectPixel(shot, 63, 32, c.r, 0, c.b, 3);
    ExpectPixel(shot, 8, 32, c.alpha < 1 ? 128 : 0, 0, c.alpha < 1 ? 128 : 255, 3);
  }
}

// Particles change size and tint every frame: each size gets an untinted copy at once, reused
// whatever the tint, and drawn the same as the scaled source.
TEST_F(GraphicsTest, SmallScaledDrawsUseOneCopyPerSizeWhateverTheTint) {
  engine::Graphics& g = t.graphics();
  const engine::Texture& tex = g.CreateTexture(Strip(2, 8), "dots");
  const IntRect first{0, 0, 8, 8};
  SDL_Texture* copy = tex.ScaledCopy(first, 12, 12, 0, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(tex.ScaledCopy(first, 12, 12, 0, 2), copy);
  EXPECT_NE(tex.ScaledCopy(first, 13, 13, 0, 2), copy);
  EXPECT_NE(tex.ScaledCopy({8, 0, 8, 8}, 12, 12, 0, 2), copy);
  EXPECT_EQ(tex.ScaledCopy(first, 8, 8, 0, 2), nullptr) << "not scaled";
  EXPECT_EQ(tex.ScaledCopy(first, 200, 200, 0, 2), nullptr) << "not small";

  const engine::Sprite& dot = g.CreateSprite(tex, first);
  for (const Color tint : {Color(1, 1, 1, 1), Color(0.5f, 1, 1, 0.5f)}) {
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.DrawSprite(dot, Rect{10, 10, 12, 12}, tint);
    ExpectPixel(g.Capture(), 16, 16, static_cast<int>(10 * tint.r * tint.a), 0, 0);
  }
}

// The software renderer remaps a texture (an allocation) whenever it is drawn another way: a
// copy drawn tinted and one drawn plain are two copies, each kept for its own way.
TEST_F(GraphicsTest, ASmallCopyServesOneWayOfDrawing) {
  const engine::Texture& tex = t.graphics().CreateTexture(Strip(2, 8), "dots");
  const IntRect first{0, 0, 8, 8};
  constexpr std::uint8_t kTinted = engine::Texture::kColourMod | engine::Texture::kBlended;
  SDL_Texture* plain = tex.ScaledCopy(first, 12, 12, 0, 1, engine::Texture::kBlended);
  SDL_Texture* tinted = tex.ScaledCopy(first, 12, 12, 0, 1, kTinted);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(tinted, nullptr);
  EXPECT_NE(plain, tinted);
  EXPECT_EQ(tex.ScaledCopy(first, 12, 12, 0, 2, kTinted), tinted);
  EXPECT_EQ(tex.ScaledCopy(first, 12, 12, 0, 2, engine::Texture::kBlended), plain);
  // A slot left by another size is taken by a draw of its own way first.
  EXPECT_EQ(tex.ScaledCopy(first, 13, 13, 0, 4, kTinted), tinted);
  // A third way gets a slot of its own while the budget has room, though both are free.
  constexpr std::uint8_t kFaded = kTinted | engine::Texture::kAlphaMod;
  SDL_Texture* faded = tex.ScaledCopy(first, 12, 12, 0, 6, kFaded);
  EXPECT_NE(faded, plain);
  EXPECT_NE(faded, tinted);
}

// Small copies outlive the Graphics that drew them in one table: a new Graphics counts frames
// from one again and must still find every slot free, not "in use" until its frame catches up.
TEST(GraphicsCopyTableTest, ANewGraphicsFindsTheSmallCopySlotsFree) {
  {
    test::RenderTestApp old;
    const engine::Texture& tex = old.graphics().CreateTexture(Strip(8, 8), "old");
    int made = 0;
    for (int x = 0; x <= 56 && made < 600; ++x)
      for (int side = 9; side <= 20 && made < 600; ++side)
        if (tex.ScaledCopy({x, 0, 8, 8}, side, side, 0, 5000)) ++made;
    ASSERT_GE(made, 512) << "the table is full on frame 5000";
  }
  test::RenderTestApp fresh;
  const engine::Texture& tex = fresh.graphics().CreateTexture(Strip(2, 8), "fresh");
  EXPECT_NE(tex.ScaledCopy({0, 0, 8, 8}, 12, 12, 0, 1), nullptr);
}

// A particle shrinking a pixel a frame keeps re-baking into the texture it has (no new one per
// size) and draws as the scaled source would.
TEST_F(GraphicsTest, ASmallDrawChangingSizeReusesItsCopysTexture) {
  engine::Graphics& g = t.graphics();
  const engine::Texture& tex = g.CreateTexture(Strip(2, 8), "dots");
  const engine::Sprite& dot = g.CreateSprite(tex, {0, 0, 8, 8});
  SDL_Texture* first = nullptr;
  for (int side = 23; side >= 17; --side) {
    SCOPED_TRACE(side);
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.DrawSprite(dot, Rect{4, 4, static_cast<float>(side), static_cast<float>(side)});
    ExpectPixel(g.Capture(), 4 + side / 2, 4 + side / 2, 10, 0, 0);
    SDL_Texture* copy = tex.ScaledCopy({0, 0, 8, 8}, side, side, 0, g.frame());
    ASSERT_NE(copy, nullptr);
    if (!first) first = copy;
    EXPECT_EQ(copy, first) << "sides 17 to 24 share one 24 px texture";
  }
}

// A small copy's slot that one texture stopped drawing serves another texture's draw of the
// same slot size: particles of many pictures come and go without new textures.
TEST_F(GraphicsTest, ASmallCopySlotPassesToAnotherTexture) {
  engine::Graphics& g = t.graphics();
  const engine::Texture& a = g.CreateTexture(Image(8, 8, Color(1, 0, 0)), "a");
  const engine::Texture& b = g.CreateTexture(Image(8, 8, Color(0, 0, 1)), "b");
  const long before = engine::Texture::BakedPixels();
  SDL_Texture* first = a.ScaledCopy({0, 0, 8, 8}, 20, 20, 0, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(b.ScaledCopy({0, 0, 8, 8}, 18, 22, 0, 3), first) << "a's copy went unused for a frame";
  EXPECT_EQ(engine::Texture::BakedPixels(), before + 24 * 24);
  const engine::Sprite& blue = g.CreateSprite(b, {0, 0, 8, 8});
  g.BeginFrame(nullptr);
  g.Clear(Color::Black());
  g.DrawSprite(blue, Rect{0, 0, 18, 22});
  ExpectPixel(g.Capture(), 9, 11, 0, 0, 255);
}

TEST_F(GraphicsTest, CopiesOfEveryTextureShareOneBudgetThatTheirTexturesGiveBack) {
  const long before = engine::Texture::BakedPixels();
  {
    test::RenderTestApp other;
    const engine::Texture& a = other.graphics().CreateTexture(Image(8, 8, Color::White()), "a");
    const engine::Texture& b = other.graphics().CreateTexture(Image(8, 8, Color::White()), "b");
    ASSERT_NE(a.ScaledCopy({0, 0, 8, 8}, 10, 10, 0, 1), nullptr);
    ASSERT_NE(b.ScaledCopy({0, 0, 8, 8}, 20, 20, 0, 1), nullptr);
    // Each copy's texture has its sides rounded up to 8 px: 16 x 16 and 24 x 24.
    EXPECT_EQ(engine::Texture::BakedPixels(), before + 256 + 576);
    EXPECT_LE(engine::Texture::BakedPixels(), engine::Texture::BakedPixelBudget());
  }
  EXPECT_EQ(engine::Texture::BakedPixels(), before);
}

// A full budget takes room from copies (of any texture) that have not been drawn for a while,
// never from ones in use.
TEST_F(GraphicsTest, AFullBudgetTakesRoomOnlyFromCopiesLongUnused) {
  engine::Graphics& g = t.graphics();
  const engine::Texture& big = g.CreateTexture(Image(96, 32, Color::White()), "big");
  constexpr int kSide = 64;
  const long copies =
      engine::Texture::BakedPixelBudget() / (kSide * kSide) - engine::Texture::BakedPixels() / (kSide * kSide);
  int made = 0;
  for (int x = 0; x < 64 && made < copies; ++x)
    for (int y = 0; y + 16 <= 32 && made < copies; y += 4)
      if (big.ScaledCopy({x, y, 32, 16}, kSide, kSide, 0, 1)) ++made;
  ASSERT_EQ(made, copies) << "the budget holds this many 64 px copies";
  const engine::Texture& other = g.CreateTexture(Image(8, 8, Color::White()), "other");
  EXPECT_EQ(other.ScaledCopy({0, 0, 8, 8}, 16, 16, 0, 2), nullptr) << "every copy is in use";
  EXPECT_NE(other.ScaledCopy({0, 0, 8, 8}, 16, 16, 0, 200), nullptr) << "the old ones make room";
  EXPECT_LE(engine::Texture::BakedPixels(), engine::Texture::BakedPixelBudget());
}

TEST_F(GraphicsTest, TexturePixelsAreReadBackAsUploaded) {
  engine::Graphics& g = t.graphics();
  const Image strip = Strip(3, 4);
  const Image back = g.CreateTexture(strip, "strip").ToImage();
  ASSERT_EQ(back.width(), strip.width());
  for (int x = 0; x < strip.width(); ++x) EXPECT_EQ(back.GetPixel(x, 2), strip.GetPixel(x, 2)) << x;
}

TEST_F(GraphicsTest, GrayScaleBlendTurnsColoursGrey) {
  engine::Graphics& g = t.graphics();
  const engine::Sprite& red = g.CreateSprite(g.CreateTexture(Image(4, 4, Color(1, 0, 0)), "red"), {0, 0, 4, 4});
  const struct {
    bool keyword;
    float factor;
    int r, gb;
  } cases[] = {
      {false, 1, 255, 0},                        // the factor alone does nothing
      {true, 0, 255, 0},     {true, 1, 76, 76},  // the red's own grey
      {true, 0.5f, 166, 38}, {true, 3, 76, 76},  // clamped
  };
  for (const auto& c : cases) {
    engine::ShaderGlobals::Reset();
    if (c.keyword) engine::ShaderGlobals::EnableKeyword(engine::ShaderGlobals::kGrayKeyword);
    engine::ShaderGlobals::SetGlobalFloat(engine::ShaderGlobals::kGrayFactor, c.factor);
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.DrawSprite(red, Rect{0, 0, 64, 64});
    g.DrawSprite(red, Rect{0, 0, 4, 4}, Color::White(), {.followGray = false});
    const Image shot = g.Capture();
    SCOPED_TRACE(c.factor);
    ExpectPixel(shot, 32, 32, c.r, c.gb, c.gb, 4);
    ExpectPixel(shot, 1, 1, 255, 0, 0);
  }
}

TEST_F(GraphicsTest, FillAmountsClipTheSprite) {
  engine::Graphics& g = t.graphics();
  const engine::Sprite& white = g.whiteSprite();
  using engine::FillMethod;
  // Which quarters of a 64 px square stay drawn: top-left, top-right, bottom-left, bottom-right.
  const struct {
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    bool tl, tr, bl, br;
  } cases[] = {
      {FillMethod::Horizontal, 0.5f, 0, true, true, false, true, false},
      {FillMethod::Horizontal, 0.5f, 1, true, false, true, false, true},
      {FillMethod::Vertical, 0.5f, 0, true, false, false, true, true},
      {FillMethod::Vertical, 0.5f, 1, true, true, true, false, false},
      {FillMethod::Radial360, 0.25f, 0, true, false, false, true, false},   // from the bottom towards the left
      {FillMethod::Radial360, 0.25f, 0, false, false, false, false, true},  // ... towards the right
      {FillMethod::Radial360, 0.75f, 2, true, false, true, true, true},     // from the top round to the left
      {FillMethod::Radial360, 0, 0, true, false, false, false, false},
      {FillMethod::None, 0, 0, true, true, true, true, true},  // no fill: amount unused
  };
  for (const auto& c : cases) {
    engine::SpriteDrawOptions o;
    o.fill = c.method;
    o.fillAmount = c.amount;
    o.fillOrigin = c.origin;
    o.fillClockwise = c.clockwise;
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.DrawSprite(white, Rect{0, 0, 64, 64}, Color::White(), o);
    const Image shot = g.Capture();
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " " << c.amount << " " << c.origin);
    auto on = [&](int x, int y) { return shot.GetPixel(x, y).r > 0.5f; };
    EXPECT_EQ(on(12, 20), c.tl);
    EXPECT_EQ(on(52, 20), c.tr);
    EXPECT_EQ(on(12, 44), c.bl);
    EXPECT_EQ(on(52, 44), c.br);
  }
}

TEST_F(GraphicsTest, SlicedSpriteKeepsItsBorders) {
  // 6 x 6 px: red corners, green edges, a blue centre, with 2 px borders.
  Image img(6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const int edges = (x < 2 || x > 3) + (y < 2 || y > 3);
      img.SetPixel(x, y, edges == 2 ? Color(1, 0, 0) : edges == 1 ? Color(0, 1, 0) : Color(0, 0, 1));
    }
  engine::Graphics& g = t.graphics();
  const engine::Sprite& panel =
      g.CreateSprite(g.CreateTexture(img), {0, 0, 6, 6}, {0.5f, 0.5f}, 100, "panel", {2, 2, 2, 2});
  engine::SpriteDrawOptions o;
  o.sliced = true;
  o.borderScale = 2;  // 4 px borders on screen
  g.BeginFrame(nullptr);
  g.Clear(Color::Black());
  g.DrawSprite(panel, Rect{2, 10, 60, 40}, Color::White(), o);
  const Image shot = g.Capture();
  EXPECT_EQ(shot.GetPixel(3, 11), Color(1, 0, 0));   // corner
  EXPECT_EQ(shot.GetPixel(60, 48), Color(1, 0, 0));  // opposite corner
  EXPECT_EQ(shot.GetPixel(32, 11), Color(0, 1, 0));  // top edge, stretched along
  EXPECT_EQ(shot.GetPixel(3, 30), Color(0, 1, 0));   // left edge
  EXPECT_EQ(shot.GetPixel(32, 30), Color(0, 0, 1));  // centre
  EXPECT_EQ(shot.GetPixel(32, 8), Color::Black());   // outside
}

// A flat middle is drawn as a fill: tinted, translucent and grey, it must look as the same
// colour drawn from a texture does.
TEST_F(GraphicsTest, AFlatSlicedMiddleDrawsAsItsTextureWould) {
  const Color body = Color::FromBytes(36, 31, 79, 254);
  Image img(6, 6, Color(1, 1, 1));
  for (int y = 2; y < 4; ++y)
    for (int x = 2; x < 4; ++x) img.SetPixel(x, y, body);
  engine::Graphics& g = t.graphics();
  const engine::Sprite& panel =
      g.CreateSprite(g.CreateTexture(img), {0, 0, 6, 6}, {0.5f, 0.5f}, 100, "panel", {2, 2, 2, 2});
  const engine::Sprite& flat = g.CreateSprite(g.CreateTexture(Image(4, 4, body)), {0, 0, 4, 4});
  for (const float gray : {0.0f, 0.5f}) {
    SCOPED_TRACE(gray);
    engine::ShaderGlobals::Reset();
    engine::ShaderGlobals::EnableKeyword(engine::ShaderGlobals::kGrayKeyword);
    engine::ShaderGlobals::SetGlobalFloat(engine::ShaderGlobals::kGrayFactor, gray);
    engine::SpriteDrawOptions o;
    o.sliced = true;
    o.followGray = true;
    const Color tint(1, 0.6f, 0.9f, 0.7f);
    g.BeginFrame(nullptr);
    g.Clear(Color(0.1f, 0.5f, 0.2f));
    g.DrawSprite(panel, Rect{0, 0, 64, 30}, tint, o);
    engine::SpriteDrawOptions plain;
    plain.followGray = true;
    g.DrawSprite(flat, Rect{0, 34, 64, 30}, tint, plain);
    const Image shot = g.Capture();
    const Color a = shot.GetPixel(32, 15), b = shot.GetPixel(32, 49);
    ExpectPixel(shot, 32, 15, static_cast<int>(std::lround(b.r * 255)), static_cast<int>(std::lround(b.g * 255)),
                static_cast<int>(std::lround(b.b * 255)));
    EXPECT_NE(a, Color(0.1f, 0.5f, 0.2f));
  }
  engine::ShaderGlobals::Reset();
}

TEST_F(GraphicsTest, SlicedSpriteWithoutAMiddleStretchesItsBordersToMeet) {
  // 4 x 4 px, 2 px borders all round: red on the top half, green on the bottom half.
  Image img(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) img.SetPixel(x, y, y < 2 ? Color(1, 0, 0) : Color(0, 1, 0));
  engine::Graphics& g = t.graphics();
  const engine::Sprite& pill =
      g.CreateSprite(g.CreateTexture(img), {0, 0, 4, 4}, {0.5f, 0.5f}, 100, "pill", {2, 2, 2, 2});
  engine::SpriteDrawOptions o;
  o.sliced = true;
  o.borderScale = 2;  // 4 px borders on screen, 8 px of them across a 12 px tall rect
  g.BeginFrame(nullptr);
  g.Clear(Color::Black());
  g.DrawSprite(pill, Rect{4, 20, 40, 12}, Color::White(), o);
  const Image shot = g.Capture();
  for (int y = 20; y < 26; ++y) EXPECT_EQ(shot.GetPixel(24, y), Color(1, 0, 0)) << y;
  for (int y = 26; y < 32; ++y) EXPECT_EQ(shot.GetPixel(24, y), Color(0, 1, 0)) << y;
}

TEST_F(GraphicsTest, LabelsAreDrawnLastAndRenderedOnce) {
  engine::Graphics& g = t.graphics();
  std::uint64_t renders = 0;
  for (int frame = 0; frame < 3; ++frame) {
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.Label({0, 0, 64, 32}, "8.3 ms", 20, Color(1, 1, 0));
    g.Label({0, 32, 64, 32}, "120 fps", 20, Color(1, 1, 0), engine::TextAnchor::LowerRight);
    g.FillRect({0, 0, 64, 64}, Color(0, 0, 1));  // queued labels go over this
    const std::uint64_t before = engine::TextTexture::totalRenders();
    g.FlushLabels();
    renders += engine::TextTexture::totalRenders() - before;
    const Image shot = g.Capture();
    int yellow = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) yellow += shot.GetPixel(x, y).r > 0.5f;
    EXPECT_GT(yellow, 20);
  }
  EXPECT_EQ(renders, 0u);  // rendered when queued on the first frame, never again
}

TEST_F(GraphicsTest, LineBatchDrawsSegmentPairsThroughTheView) {
  engine::Graphics& g = t.graphics();
  g.BeginFrame(nullptr);  // no camera: half-height 5, centred on the origin
  g.Clear(Color::Black());
  engine::LineBatch& lines = g.lines();
  lines.Begin();
  lines.SetColor(Color(0, 1, 0));
  lines.Vertex({-5, 0, 3});
  lines.Vertex({5, 0, 3});
  lines.Vertex({0, -5, 0});  // a lone vertex draws nothing
  lines.End();
  EXPECT_EQ(lines.segmentCount(), 1);
  const Image shot = g.Capture();
  EXPECT_EQ(shot.GetPixel(10, 32), Color(0, 1, 0));
  EXPECT_EQ(shot.GetPixel(32, 50), Color::Black());
}

}  // namespace
