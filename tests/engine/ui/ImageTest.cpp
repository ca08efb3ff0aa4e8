/*
 * Checks where an image draws: its aspect-preserving rectangle, partial fills, tint, drawing order
 * and sliced borders. The rectangle is tested as arithmetic, the rest by rendering a small frame
 * without a window and reading single pixels. A test sets up the image, steps the app once and
 * then samples. The first sample captures the frame and later ones reuse it, so changes must come
 * before it.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFixture.h"
#include "support/CaseName.h"

namespace engine::ui {
namespace {

// The sprite is twice as wide as high. In the square the width limits it: 100 x 50, moved up 25 to
// be centred. In 400 x 100 the height does: 200 x 100, with 100 left over on either side. Without
// the setting the rectangle is used as it is.
TEST(ImageDrawnRect, PreserveAspectFitsTheSpriteCentred) {
  // No texture is needed here, as only the sprite's size enters into the result.
  const Sprite wide(nullptr, IntRect{0, 0, 200, 100}, {0.5f, 0.5f}, 100, "wide");
  Image image;
  image.SetSprite(&wide);
  const Rect square{-50, -50, 100, 100};
  EXPECT_EQ(image.DrawnRect(square), square);
  image.SetPreserveAspect(true);
  EXPECT_EQ(image.DrawnRect(square), (Rect{-50, -25, 100, 50}));
  EXPECT_EQ(image.DrawnRect({0, 0, 400, 100}), (Rect{100, 0, 200, 100}));
}

// A 200 x 100 frame, canvases one unit a pixel, a black background.
class ImageDrawing : public test::UiFixture {
 protected:
  // The scaler is switched off so that a canvas unit is a pixel and the sample points can be
  // worked out from 200 x 100. The bar's anchors span the canvas and its size adds nothing, so it
  // covers the frame.
  void SetUp() override {
    Start(
        200, 100,
        [&](Scene& s) {
          Canvas* canvas = MakeCanvas(s);
          canvas->gameObject().GetComponent<CanvasScaler>()->SetEnabled(false);
          RectTransform* full = MakeElement(s, &canvas->gameObject(), "Bar", {0, 0}, {0, 0});
          full->SetAnchors({0, 0}, {1, 1});
          bar = full->gameObject().AddComponent<Image>();
        },
        VideoMode::Headless);
    // Stops the test with the start error when rendering could not be set up, before a frame is
    // asked for.
    ASSERT_TRUE(app->ok()) << app->startError();
  }
  // Renders on the first call only, so the samples of one test come from the same frame. A change
  // made after it would not be seen.
  Color At(int x, int y) {
    if (!frame) frame = Frame();
    return frame->GetPixel(x, y);
  }
  // Takes the brightest channel, so a coloured pixel counts as lit as well as a white one. The
  // limit of one half leaves room for rounding.
  bool LitAt(int x, int y) {
    const Color c = At(x, y);
    return std::max({c.r, c.g, c.b}) > 0.5f;
  }
  // 30 x 30 px of `edge` round a 10 x 10 white middle, sliced 10 px a side when `border`.
  const Sprite& Framed(Color edge, bool border) {
    // Inside this namespace plain Image is the UI component, so the pixel buffer needs its full
    // name.
    engine::Image pixels(30, 30, edge);
    for (int x = 10; x < 20; ++x)
      for (int y = 10; y < 20; ++y) pixels.SetPixel(x, y, Color::White());
    Graphics& g = *app->graphics();
    const Texture& tex = g.CreateTexture(pixels, "framed");
    return g.CreateSprite(tex, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, "framed",
                          border ? SpriteBorder{10, 10, 10, 10} : SpriteBorder{});
  }
  Image* bar = nullptr;
  std::optional<engine::Image> frame;
};

enum class Look { Plain, Sprite, Sliced };

struct FillCase {
  const char* name;
  Look look;
  Image::FillMethod method;
  float amount;
  // Counted from the top-left, so y grows downwards while a vertical fill grows upwards.
  int x, y;  // screen pixel
  bool drawn;
  friend std::ostream& operator<<(std::ostream& os, const FillCase& c) { return os << c.name; }
};

// Each case samples one pixel, a little to one side of the fill's edge.
class ImageFill : public ImageDrawing, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, DrawsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  // Plain keeps the bar without a sprite. The sprites are white throughout, edge and middle, so
  // only the fill decides whether a pixel is lit.
  if (c.look != Look::Plain) bar->SetSprite(&Framed(Color::White(), c.look == Look::Sliced));
  bar->SetFillMethod(c.method);
  bar->SetFillAmount(c.amount);
  Step();
  EXPECT_EQ(LitAt(c.x, c.y), c.drawn) << c.name;
}

constexpr auto kAcross = Image::FillMethod::Horizontal;
constexpr auto kUp = Image::FillMethod::Vertical;

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    ::testing::Values(FillCase{"full", Look::Plain, kAcross, 1, 195, 50, true},
                      FillCase{"quarter, left part", Look::Plain, kAcross, 0.25f, 45, 50, true},
                      FillCase{"quarter, past it", Look::Plain, kAcross, 0.25f, 55, 50, false},
                      FillCase{"quarter from the bottom", Look::Plain, kUp, 0.25f, 100, 80, true},
                      FillCase{"quarter, above it", Look::Plain, kUp, 0.25f, 100, 70, false},
                      FillCase{"empty", Look::Plain, kAcross, 0, 2, 50, false},
                      FillCase{"sprite, third", Look::Sprite, kAcross, 1.0f / 3, 60, 50, true},
                      FillCase{"sprite, past a third", Look::Sprite, kAcross, 1.0f / 3, 72, 50, false},
                      FillCase{"sprite from the bottom", Look::Sprite, kUp, 1.0f / 3, 100, 70, true},
                      FillCase{"sprite, above a third", Look::Sprite, kUp, 1.0f / 3, 100, 63, false},
                      FillCase{"sliced, half", Look::Sliced, kAcross, 0.5f, 95, 50, true},
                      FillCase{"sliced, past half", Look::Sliced, kAcross, 0.5f, 105, 50, false}),
    test::ByName);

// Full red at 0.5 times 0.5 over black leaves 0.25.
TEST_F(ImageDrawing, TintAndGroupAlphaMultiply) {
  bar->SetColor({1, 0, 0, 0.5f});
  bar->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Step();
  EXPECT_NEAR(At(100, 50).r, 0.25f, 0.02f);
}

TEST_F(ImageDrawing, ChildrenDrawOverParentsAndCanvasesBySortingOrder) {
  bar->SetColor({1, 0, 0, 1});
  // Sits 50 left of the centre, so it covers x 40 to 60, and the sample at 50 is inside it.
  Image* child = MakeImage(*scene, &bar->gameObject(), "Child", {-50, 0}, {20, 20});
  child->SetColor({0, 0, 1, 1});
  // Made later but sorted first: drawn under the bar.
  Canvas* under = MakeCanvas(*scene, 0, -1, "Under");
  under->gameObject().GetComponent<CanvasScaler>()->SetEnabled(false);
  // Covers x 140 to 160, beneath the bar. If the later canvas were drawn on top, the sample at 150
  // would be green.
  MakeImage(*scene, &under->gameObject(), "Hidden", {50, 0}, {20, 20})->SetColor({0, 1, 0, 1});
  Step();
  const engine::Image f = Frame();
  EXPECT_NEAR(f.GetPixel(50, 50).b, 1, 0.02f);
  EXPECT_NEAR(f.GetPixel(150, 50).g, 0, 0.02f);
  EXPECT_NEAR(f.GetPixel(150, 50).r, 1, 0.02f);
}

// White has red in it and the green frame has none, so the red channel tells the middle from the
// frame.
TEST_F(ImageDrawing, ASpriteWithABorderIsSliced) {
  bar->SetSprite(&Framed({0, 1, 0, 1}, true));
  Step();
  // Stretched, x 15 of 200 would still be frame; sliced, the frame is 10 px wide.
  EXPECT_NEAR(At(15, 50).r, 1, 0.02f);
  EXPECT_NEAR(At(5, 50).r, 0, 0.02f);
  EXPECT_NEAR(At(5, 50).g, 1, 0.02f);
}

}  // namespace
}  // namespace engine::ui
