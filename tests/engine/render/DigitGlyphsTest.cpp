/*
 * Draws one number two ways, through a ui::Text label and as a single TextTexture, and compares
 * the captured frames. Upright numbers must agree in every byte, turned ones only in the bounds of
 * their lit pixels. Both helpers place the text through ScreenMatrix and kRect and clear their own
 * frame to black, so neither depends on what was drawn before. The remaining tests check that
 * later numbers cause no text renders and which strings count as numbers.
 */
#include "engine/render/DigitGlyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/render/RenderTestApp.h"
#include "engine/render/TextTexture.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The game's UI font: its digit pairs carry kerning, which a number laid out by advances
// alone gets wrong.
constexpr const char* kKernedFont = "fonts/Comfortaa-Bold.ttf";
constexpr int kFrame = 320;

class DigitGlyphsTest : public ::testing::Test {
 protected:
  DigitGlyphsTest() : t(kFrame, kFrame) {
    // copy_file creates no folders and throws on failure, so the fonts folder must already exist
    // under t.assets.
    std::filesystem::copy_file(std::filesystem::path(OCTILE_ASSET_DIR) / kKernedFont, t.assets.path() / kKernedFont);
  }

  // A label's rectangle over the frame, its number drawn the label's way, the label turned by
  // `degrees` about the frame's centre.
  Image DrawnAsLabel(const std::string& number, int pixelSize, TextAnchor anchor, float degrees = 0) {
    ui::Text label;
    label.SetText(number);
    label.SetFont(kKernedFont);
    label.SetFontSize(static_cast<float>(pixelSize));
    label.SetAlignment(anchor);
    Graphics& g = t.graphics();
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    label.DrawUI(g, {ScreenMatrix(degrees), kRect, 1, 1});
    return g.Capture();
  }
  // The same number rendered whole, drawn at the label's anchor point, turned as much.
  Image DrawnWhole(const std::string& number, int pixelSize, TextAnchor anchor, float degrees = 0) {
    Graphics& g = t.graphics();
    TextTexture whole;
    // The remainder picks the anchor's column, which holds only while TextAnchor runs row by row
    // in the column order of TextAlignment.
    whole.Update(g, kKernedFont, pixelSize, number, static_cast<TextAlignment>(static_cast<int>(anchor) % 3));
    const Vector2 f = AnchorFraction(anchor);
    // kRect is in y-up units, so the fraction is turned round: f.y = 0 gives 40.5 + 200 = 240.5,
    // which an unturned ScreenMatrix takes to 320 - 240.5 = 79.5, the upper edge on screen.
    const Vector2 at =
        ScreenMatrix(degrees).MultiplyPoint({kRect.x + f.x * kRect.w, kRect.y + (1 - f.y) * kRect.h, 0}).xy();
    g.BeginFrame(nullptr);
    g.Clear(Color::Black());
    g.DrawText(whole, at, anchor, Color::White(), 1, degrees);
    return g.Capture();
  }

  // Local units up about the frame's centre, turned counter-clockwise; screen pixels down.
  static Matrix4 ScreenMatrix(float degrees) {
    Matrix4 flip;
    flip.at(1, 1) = -1;
    flip.at(0, 3) = kFrame / 2.0f;
    flip.at(1, 3) = kFrame / 2.0f;
    // Applied right to left: centre to the origin, turn, then flip and move back. Flipping before
    // the turn would reverse its direction on screen.
    return flip * Matrix4::TRS({}, {0, 0, degrees}, Vector3::One()) *
           Matrix4::TRS({-kFrame / 2.0f, -kFrame / 2.0f, 0}, {}, Vector3::One());
  }
  // The bounds of the lit pixels.
  static IntRect Lit(const Image& img) {
    // With no lit pixel these starts survive and the width comes out as -1 - 320 + 1 = -320, never
    // a plausible size.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.GetPixel(x, y).r > 0.5f) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  // The fractional origin puts anchors between pixels, so both ways of drawing must round alike.
  static constexpr Rect kRect{10.25f, 40.5f, 300, 200};

  test::RenderTestApp t;
};

struct NumberCase {
  const char* number;
  int pixelSize;
  TextAnchor anchor;
};

TEST_F(DigitGlyphsTest, ANumberDrawnFromGlyphsMatchesItRenderedWholePixelForPixel) {
  const NumberCase cases[] = {
      {"1234567890", 26, TextAnchor::MiddleCenter}, {"74", 48, TextAnchor::MiddleLeft},
      {"907", 65, TextAnchor::UpperRight},          {"56789", 130, TextAnchor::LowerCenter},
      {"0", 52, TextAnchor::MiddleCenter},          {"370", 26, TextAnchor::MiddleRight},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " at " + std::to_string(c.pixelSize) + " px");
    const Image glyphs = DrawnAsLabel(c.number, c.pixelSize, c.anchor);
    const Image whole = DrawnWhole(c.number, c.pixelSize, c.anchor);
    ASSERT_EQ(glyphs.width(), whole.width());
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) {
        // Four bytes a pixel, so alpha is compared too.
        const int at = (y * whole.width() + x) * 4;
        if (std::memcmp(&glyphs.data()[at], &whole.data()[at], 4) != 0) ++differing;
      }
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(DigitGlyphsTest, ATurnedNumberTurnsAsAWholeAboutItsAnchor) {
  for (const float degrees : {30.0f, 90.0f, -135.0f}) {
    SCOPED_TRACE(std::to_string(degrees) + " degrees");
    // The left anchor lies away from the number's middle, so turning about any other point would
    // shift the bounds.
    const IntRect glyphs = Lit(DrawnAsLabel("74129", 48, TextAnchor::MiddleLeft, degrees));
    const IntRect whole = Lit(DrawnWhole("74129", 48, TextAnchor::MiddleLeft, degrees));
    // Two blank frames would otherwise agree.
    ASSERT_GT(whole.w, 0);
    EXPECT_NEAR(glyphs.x, whole.x, 2);
    EXPECT_NEAR(glyphs.y, whole.y, 2);
    EXPECT_NEAR(glyphs.w, whole.w, 3);
    EXPECT_NEAR(glyphs.h, whole.h, 3);
  }
}

TEST_F(DigitGlyphsTest, ANewNumberRendersNoTextOnceTheDigitsAreMade) {
  // Two digits are drawn first, yet 9876 below must add no render: the first number has to prepare
  // all ten digits of its size.
  DrawnAsLabel("10", 48, TextAnchor::MiddleCenter);
  const std::uint64_t renders = TextTexture::totalRenders();
  for (const char* n : {"11", "12", "9876", "10"}) DrawnAsLabel(n, 48, TextAnchor::MiddleCenter);
  EXPECT_EQ(TextTexture::totalRenders(), renders);
}

TEST_F(DigitGlyphsTest, OnlyPlainDigitStringsAreNumbers) {
  for (const char* yes : {"0", "42", "0012"}) EXPECT_TRUE(DigitGlyphs::IsNumber(yes)) << yes;
  for (const char* no : {"", "-1", "1 000", "12\n3", "+5", "1.5", "x"}) EXPECT_FALSE(DigitGlyphs::IsNumber(no)) << no;
}

}  // namespace
}  // namespace engine
