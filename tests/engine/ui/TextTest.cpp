/*
 * Checks at what pixel size a label is rendered, when it is rendered again, and where its pixels
 * land. Most of the evidence is renderCount, read after a known number of frames, so the Step
 * calls between changes are part of each check. One fixture holds a single visible label and the
 * other four hidden ones that asked to be ready; both use the headless renderer, as the labels
 * must really be drawn.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

TEST(TextPixelSize, FollowsTheCanvasScale) {
  Text label;
  label.SetFontSize(40);
  EXPECT_EQ(label.PixelSize(1), 40);
  EXPECT_EQ(label.PixelSize(0.5f), 20);
  // 40 x 1536 / 1080 is 56.9, rounded to the nearest pixel. The next size, 0.04, would round to 0,
  // but 1 is the least.
  EXPECT_EQ(label.PixelSize(1536.0f / 1080), 57);
  EXPECT_EQ(label.PixelSize(0.001f), 1);
}

class TextDrawing : public test::UiFixture {
 protected:
  void SetUp() override {
    // Half the reference width gives a canvas scale of 0.5, so the font size of 120 comes to 60
    // pixels.
    Start(
        540, 960,
        [&](Scene& s) {
          RectTransform* rt = MakeElement(s, &MakeCanvas(s)->gameObject(), "Score", {0, 0}, {600, 200});
          label = rt->gameObject().AddComponent<Text>();
          label->SetText("12:34");  // not a bare number: rendered whole
          label->SetFontSize(120);
          label->SetAlignment(TextAnchor::MiddleCenter);
        },
        VideoMode::Headless);
    // A fatal failure here keeps the test body from running on an app that did not start.
    ASSERT_TRUE(app->ok()) << app->startError();
  }
  Text* label = nullptr;
};

TEST_F(TextDrawing, RendersAgainOnlyWhenTheStringFontOrSizeChange) {
  Step(3);
  EXPECT_EQ(label->renderCount(), 1u);
  // Colour, scale and turn are applied in drawing, so the count must stand still.
  label->SetColor({1, 0, 0, 0.5f});
  label->transform().SetLocalScale({1.2f, 1.2f, 1});
  label->transform().SetLocalEulerAngles({0, 0, 10});
  Step(2);
  EXPECT_EQ(label->renderCount(), 1u);
  label->SetText("12:35");
  Step();
  EXPECT_EQ(label->renderCount(), 2u);
  label->SetFontSize(100);
  Step();
  EXPECT_EQ(label->renderCount(), 3u);
}

TEST_F(TextDrawing, AHiddenLabelWantedReadyRendersWithItsCanvasAndAgainAfterARefit) {
  label->SetReadyWhileHidden(true);
  label->gameObject().SetActive(false);
  Step();
  EXPECT_EQ(label->renderCount(), 1u) << "the canvas's first draw renders its hidden labels";
  label->gameObject().SetActive(true);
  Step(2);
  EXPECT_EQ(label->renderCount(), 1u);

  label->gameObject().SetActive(false);
  // The canvas scale goes from 0.5 to 1 and the font from 60 to 120 pixels, so the earlier
  // rendering no longer fits.
  app->Resize(1080, 1920);
  Step();
  EXPECT_EQ(label->renderCount(), 2u) << "a new canvas scale renders hidden labels at their new size";
  label->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(label->renderCount(), 2u);
}

// A scene's first frame is long already: hidden labels wanted ready render one a frame after it,
// and one shown before its turn renders when it is drawn.
class HiddenLabels : public test::UiFixture {
 protected:
  void SetUp() override {
    Start(
        540, 960,
        [&](Scene& s) {
          GameObject& canvas = MakeCanvas(s)->gameObject();
          for (int i = 0; i < 4; ++i) {
            RectTransform* rt = MakeElement(s, &canvas, "Label" + std::to_string(i), {0, 100.0f * i}, {600, 100});
            Text* label = rt->gameObject().AddComponent<Text>();
            label->SetText("label " + std::to_string(i));
            label->SetReadyWhileHidden(true);
            rt->gameObject().SetActive(false);
            // Kept in creation order, which is the tree order the counts are compared in.
            labels.push_back(label);
          }
        },
        VideoMode::Headless);
    ASSERT_TRUE(app->ok()) << app->startError();
  }
  std::vector<unsigned> Renders() const {
    std::vector<unsigned> counts;
    for (const Text* label : labels) counts.push_back(static_cast<unsigned>(label->renderCount()));
    return counts;
  }
  std::vector<Text*> labels;
};

TEST_F(HiddenLabels, RenderOneAFrameInTreeOrder) {
  Step();
  EXPECT_EQ(Renders(), (std::vector<unsigned>{1, 0, 0, 0}));
  labels[3]->gameObject().SetActive(true);  // shown before its turn
  Step();
  // Label 1 had its turn and label 3 was drawn, both in this frame. Label 2 follows, and label 3
  // must not render a second time.
  EXPECT_EQ(Renders(), (std::vector<unsigned>{1, 1, 0, 1}));
  Step(3);
  EXPECT_EQ(Renders(), (std::vector<unsigned>{1, 1, 1, 1}));
}

TEST_F(TextDrawing, AHiddenLabelRendersOnlyWhenShownUnlessWantedReady) {
  label->gameObject().SetActive(false);
  Step();
  EXPECT_EQ(label->renderCount(), 0u);
  label->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(label->renderCount(), 1u);
}

TEST_F(TextDrawing, DrawsInsideItsRectangle) {
  label->SetColor({1, 1, 0, 1});
  Step();
  // The label's 600 x 200 units are 300 x 100 px about the centre (270, 480).
  const engine::Image f = Frame();
  int lit = 0, outside = 0;
  // The scan goes 50 pixels beyond the label above and below and over the full width, so that
  // spilled glyphs are counted.
  for (int y = 380; y < 580; ++y) {
    for (int x = 0; x < 540; ++x) {
      // Red tells the text from the background, as the yellow label is full in it.
      if (f.GetPixel(x, y).r < 0.5f) continue;
      const bool in = x >= 120 && x < 420 && y >= 430 && y < 530;
      ++(in ? lit : outside);
    }
  }
  EXPECT_GT(lit, 500);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine::ui
