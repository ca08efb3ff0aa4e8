// Text is rendered to a texture once and again only when its text, font or size changes;
// world text drawn every frame with a changing colour and position renders once.
#include "engine/render/TextTexture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace {

using engine::TextTexture;

constexpr const char* kFont = "fonts/DejaVuSans.ttf";

TEST(TextTexture, RendersOnlyWhenTextFontOrSizeChange) {
  test::RenderTestApp t;
  engine::Graphics& g = t.graphics();
  TextTexture text;
  EXPECT_TRUE(text.Update(g, kFont, 20, "Score"));
  ASSERT_NE(text.texture(), nullptr);
  EXPECT_GT(text.width(), 20);
  // The steps run in order on one object, so each "renders" is relative to the step before it.
  const struct {
    const char* font;
    int size;
    const char* text;
    bool renders;
  } steps[] = {
      {kFont, 20, "Score", false}, {kFont, 20, "Score", false}, {kFont, 20, "Best", true},
      {kFont, 24, "Best", true},   {kFont, 24, "Best", false},  {"fonts/Missing.ttf", 24, "Best", true},
      {kFont, 24, "Best", true},
  };
  // Starts at 1 for the "Score" rendered above. The steps take it to 2 with "Best", 3 with size 24
  // and 4 when the font comes back.
  std::uint64_t renders = 1;
  for (const auto& s : steps) {
    // Wrapping one side in std::string compares the characters rather than the pointers.
    const bool missing = std::string(s.font) != kFont;
    // For the missing font, Update still reports a change, but the texture is dropped and the
    // count stays. Going back to the real font must therefore render again, even with the same
    // text and size as before.
    EXPECT_EQ(text.Update(g, s.font, s.size, s.text), s.renders) << s.text << " " << s.size;
    if (s.renders && !missing) ++renders;
    EXPECT_EQ(text.renderCount(), renders);
    EXPECT_EQ(text.texture() == nullptr, missing);
  }
  // Empty text also counts as a change, and leaves no texture and no width.
  EXPECT_TRUE(text.Update(g, kFont, 24, ""));
  EXPECT_EQ(text.texture(), nullptr);
  EXPECT_EQ(text.width(), 0);
}

// A line wider than the wrap width breaks at spaces; lines that fit render as unwrapped, to
// their own width; a new wrap width renders again.
TEST(TextTexture, WrapsOnlyLinesWiderThanTheWrapWidth) {
  test::RenderTestApp t;
  engine::Graphics& g = t.graphics();
  const char* kText = "Fill the middle: rows and columns\nclear at once";
  TextTexture plain;
  ASSERT_TRUE(plain.Update(g, kFont, 20, kText));
  const int width = plain.width(), height = plain.height();
  const struct {
    const char* name;
    int wrap;
    bool narrower, taller;
  } cases[] = {
      {"NoWrap", 0, false, false},
      {"WideEnough", width + 50, false, false},
      {"Half", width / 2, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextTexture text;
    ASSERT_TRUE(text.Update(g, kFont, 20, kText, engine::TextAlignment::Center, c.wrap));
    EXPECT_FALSE(text.Update(g, kFont, 20, kText, engine::TextAlignment::Center, c.wrap));
    if (c.narrower) EXPECT_LE(text.width(), c.wrap);
    else EXPECT_EQ(text.width(), width);
    EXPECT_EQ(text.height() > height, c.taller);
    EXPECT_TRUE(text.Update(g, kFont, 20, kText, engine::TextAlignment::Center, c.wrap + 1));
  }
}

TEST(TextTexture, WorldTextRendersOnceWhileOnlyItsLookChanges) {
  test::RenderTestApp t;
  engine::TextMesh* text = nullptr;
  auto material = std::make_shared<engine::Material>();
  t.Load([&](engine::Scene& s) {
    engine::GameObject* cam = s.CreateObject("cam");
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(5);
    text = s.CreateObject("score")->AddComponent<engine::TextMesh>();
    // The plus sign matters: this text is rendered whole and counted, while a bare number, as in
    // the next test, leaves renderCount() at 0.
    text->SetText("+120");
    text->SetFontSize(1);
    text->SetSharedMaterial(material);
  });
  // The total is shared by all text textures, so only its difference from here on means anything.
  const std::uint64_t before = TextTexture::totalRenders();
  for (int i = 0; i < 6; ++i) {
    text->SetColor(engine::Color(1, 1, 1, 1 - i * 0.1f));
    material->SetColor(engine::Color(1, 0.5f, 0, 1));
    text->transform().SetLocalPosition({i * 0.1f, 0, 0});
    // The scale grows from 1 to 2 over the six frames, and even that must reuse the first texture.
    text->transform().SetLocalScale({1 + i * 0.2f, 1 + i * 0.2f, 1});
    t.app->Step(1.0f / 60);
  }
  EXPECT_EQ(text->renderCount(), 1u);
  text->SetText("+240");
  t.app->Step(1.0f / 60);
  EXPECT_EQ(text->renderCount(), 2u);
  EXPECT_EQ(TextTexture::totalRenders() - before, 2u);
}

// A world number is drawn from its font's digit glyphs: at a whole pixel size drawn 1:1 it looks
// as the number rendered whole, and a new number renders nothing.
TEST(TextTexture, AWorldNumberIsDrawnFromDigitsAndLooksRenderedWhole) {
  constexpr int kFrame = 320;  // 32 pixels a world unit with a camera half-height of 5
  test::RenderTestApp t(kFrame, kFrame);
  engine::Camera* camera = nullptr;
  engine::TextMesh* text = nullptr;
  t.Load([&](engine::Scene& s) {
    camera = s.CreateObject("cam")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    text = s.CreateObject("score")->AddComponent<engine::TextMesh>();
    text->SetFont("fonts/DejaVuSans-Bold.ttf");
    text->SetFontSize(1.5f);  // 48 px
    text->SetAnchor(engine::TextAnchor::UpperLeft);
  });
  engine::Graphics& g = t.graphics();
  // 1.5 units at 32 pixels a unit is exactly 48, so the glyphs need no scaling and a comparison
  // byte for byte is fair.
  const int pixelSize = text->PixelSize(camera->pixelsPerUnit());
  ASSERT_EQ(pixelSize, 48);
  // Runs before the baseline is read, so that anything it renders is left out of the count checked
  // at the end.
  text->Prepare(g, camera->pixelsPerUnit());
  const std::uint64_t renders = TextTexture::totalRenders();
  for (const char* number : {"10", "907", "1234567890", "74"}) {
    SCOPED_TRACE(number);
    text->SetText(number);
    // The frame is begun, cleared and drawn by hand, without stepping the app, so the capture
    // holds nothing but this text.
    g.BeginFrame(camera);
    g.Clear(engine::Color::Black());
    text->Draw(g);
    const engine::Image drawn = g.Capture();

    // A new object for each number, so each pass adds exactly one render to the total.
    TextTexture whole;
    whole.Update(g, text->font(), pixelSize, number, text->alignment());
    g.BeginFrame(camera);
    g.Clear(engine::Color::Black());
    // The text object was never moved from the origin, so this anchor point puts both drawings on
    // the same pixels.
    g.DrawText(whole, g.WorldToScreen({0, 0, 0}), engine::TextAnchor::UpperLeft);
    const engine::Image expected = g.Capture();
    // Counts pixels where any of the four channel bytes differs; not even a rounding step is
    // allowed.
    int differing = 0;
    for (int i = 0; i < kFrame * kFrame; ++i)
      differing += std::memcmp(&drawn.data()[i * 4], &expected.data()[i * 4], 4) != 0;
    EXPECT_EQ(differing, 0);
  }
  EXPECT_EQ(text->renderCount(), 0u);
  EXPECT_EQ(TextTexture::totalRenders() - renders, 4u);  // the four whole renders above only
}

}  // namespace
