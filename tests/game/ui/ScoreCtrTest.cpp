/*
 * Drives the score popups in a small scoring scene and follows them from the pools to the screen
 * and back. ShowText waits for the delay, then shows a number and, from three lines up, a praise
 * image with its sound; the number fades through a material shared by all texts, and both clones
 * then return to their pools hidden. Clones stay children of the popup object, so the tests see
 * what is on screen by looking for its active children. Time moves in fixed frames, and the
 * expected moments are counted in them.
 */
#include "game/ui/ScoreCtr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/ScoringSceneFixture.h"
#include "game/audio/MainAudio.h"

namespace octile {
namespace {

// Frames of 0.03 s: the 0.1 s delay ends on frame 4, where the popup shows; no wait ends on a
// frame boundary.
constexpr float kDt = 0.03f;
constexpr int kShowFrame = 4;

class ScoreCtrTest : public ScoringSceneFixture {
 protected:
  void SetUp() override {
    BuildScoring();
    // Set after BuildScoring, which provides `popups`. The frame counts in the tests depend on
    // both values: 0.1 / 0.03 is 3.3 frames and 0.5 / 0.03 is 16.7, so rounding cannot move an end
    // by a frame.
    popups->delay = 0.1f;
    popups->duration = 0.5f;
  }

  // Holds the clones of both pools, shown or hidden, so its size is the number made so far.
  std::vector<engine::GameObject*> Clones() const { return popups->gameObject().children(); }
  // An image clone carries its renderer itself, while a text clone has its TextMesh on a child.
  // That is why this looks only at the clone and ShownTexts searches below it.
  std::vector<engine::SpriteRenderer*> ShownImages() const {
    std::vector<engine::SpriteRenderer*> out;
    for (engine::GameObject* child : Clones())
      if (child->activeSelf())
        if (auto* r = child->GetComponent<engine::SpriteRenderer>()) out.push_back(r);
    return out;
  }
  std::vector<engine::TextMesh*> ShownTexts() const {
    std::vector<engine::TextMesh*> out;
    for (engine::GameObject* child : Clones())
      if (child->activeSelf())
        if (auto* t = child->GetComponentInChildren<engine::TextMesh>()) out.push_back(t);
    return out;
  }
  // The background music is left out, so that only the popups' own sounds are compared.
  std::vector<TypeAudio> Sounds() const {
    std::vector<TypeAudio> out;
    for (auto [type, frame] : audio->RecentSounds())
      if (type != TypeAudio::SoundBG) out.push_back(type);
    return out;
  }
};

TEST_F(ScoreCtrTest, PreloadWarmsBothPools) {
  EXPECT_EQ(popups->listText.size(), std::size_t{ScoreCtr::kWarmTexts});
  EXPECT_EQ(popups->listImage.size(), std::size_t{ScoreCtr::kWarmImages});
  EXPECT_EQ(Clones().size(), std::size_t{ScoreCtr::kWarmTexts + ScoreCtr::kWarmImages});
  for (const engine::GameObject* clone : Clones()) EXPECT_FALSE(clone->activeSelf());
  for (const ScoreCtr::ScoreData& d : popups->listText) {
    EXPECT_EQ(d.scoreTxt->gameObject().parent(), d.scoreObj);
    EXPECT_EQ(d.scoreTxt->sharedMaterial(), popups->mat);
  }
}

TEST_F(ScoreCtrTest, PraiseByLineCount) {
  struct Case {
    int lines;
    const engine::Sprite* image;  // null: none
    std::vector<TypeAudio> sounds;
  };
  // Up to two lines earn no praise, three and four have their own image, and from five up it stays
  // the same; 6 and 9 check that there is no upper end.
  const Case cases[] = {
      {1, nullptr, {}},
      {2, nullptr, {}},
      {3, popups->good, {TypeAudio::SoundGood}},
      {4, popups->exellent, {TypeAudio::SoundExelent}},
      {5, popups->perfect, {TypeAudio::SoundPerfect}},
      {6, popups->perfect, {TypeAudio::SoundPerfect}},
      {9, popups->perfect, {TypeAudio::SoundPerfect}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lines);
    const std::vector<TypeAudio> before = Sounds();
    popups->ShowText({3.5f, 2}, 100, k.lines);
    StepFor(kShowFrame - 1, kDt);
    EXPECT_TRUE(ShownTexts().empty());  // still waiting `delay`
    StepFor(1, kDt);
    const auto texts = ShownTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), "100");
    const auto images = ShownImages();
    if (k.image) {
      ASSERT_EQ(images.size(), 1u);
      EXPECT_EQ(images[0]->sprite(), k.image);
    } else {
      EXPECT_TRUE(images.empty());
    }
    std::vector<TypeAudio> after = Sounds();
    // The log carries on from case to case, so the entries that were there before this case are
    // cut off the front. This needs the log to have only grown in between.
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size()));
    EXPECT_EQ(after, k.sounds);
    // 4.5 s, well past the image's 2 s and the text's fade, so the next case starts with nothing
    // shown.
    StepFor(150, kDt);  // both gone back
    EXPECT_TRUE(ShownTexts().empty());
    EXPECT_TRUE(ShownImages().empty());
  }
}

TEST_F(ScoreCtrTest, PraiseImagesStayInTheirRangeAboveTheNumber) {
  struct Case {
    int lines;
    float x;
    float expectedX;
  };
  // The range narrows as the lines go up: 1.5 to 5.5 for three, 2 to 5 for four, 2.5 to 4.5 from
  // five on. So x 7 with three lines becomes 5.5, while 3 is inside and stays.
  const Case cases[] = {
      {3, 0.0f, 1.5f}, {3, 7.0f, 5.5f},  {3, 3.0f, 3.0f}, {4, 1.0f, 2.0f},
      {4, 6.5f, 5.0f}, {5, -0.5f, 2.5f}, {7, 7.5f, 4.5f}, {5, 3.5f, 3.5f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.lines << " lines at x " << k.x);
    popups->ShowText({k.x, 4}, 60, k.lines);
    StepFor(kShowFrame, kDt);
    const auto images = ShownImages();
    ASSERT_EQ(images.size(), 1u);
    const engine::Vector3 at = images[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, k.expectedX);
    // The image stands 0.7 above the popup's y of 4.
    EXPECT_FLOAT_EQ(at.y, 4.7f);
    // The number keeps the x it was given; only the image is held in range.
    EXPECT_EQ(ShownTexts()[0]->gameObject().parent()->transform().position(), engine::Vector3(k.x, 4, 0));
    StepFor(150, kDt);
  }
}

TEST_F(ScoreCtrTest, ThePraiseImageGoesAfterTwoSeconds) {
  popups->ShowText({3, 3}, 60, 3);
  StepFor(kShowFrame, kDt);  // shown at 0.12 s
  ASSERT_EQ(ShownImages().size(), 1u);
  // 70 frames in all. The image has then been up for 2.10 - 0.12 = 1.98 s; the next frame makes it
  // 2.01 s and takes it away.
  StepFor(66, kDt);  // 2.10 s
  EXPECT_EQ(ShownImages().size(), 1u);
  StepFor(1, kDt);
  EXPECT_TRUE(ShownImages().empty());
  EXPECT_EQ(popups->listImage.size(), std::size_t{ScoreCtr::kWarmImages});
}

TEST_F(ScoreCtrTest, TheTextFadesThroughTheSharedMaterialThenGoesBack) {
  // With a straight curve the blend equals the elapsed share of the duration, so each frame takes
  // 0.03 / 0.5 = 0.06 off the alpha: 0.94 on the first frame and 0.22 on the thirteenth.
  popups->ac = engine::AnimationCurve::Linear(0, 0, 1, 1);
  popups->ShowText({3, 3}, 30, 1);
  StepFor(kShowFrame, kDt);  // shown on this frame, with its first colour
  const auto texts = ShownTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->sharedMaterial(), popups->mat);
  EXPECT_NEAR(popups->mat->color().a, 1 - kDt / popups->duration, 1e-4f);
  StepFor(12, kDt);  // 13 frames summed, 0.39 s of 0.5 s
  EXPECT_NEAR(popups->mat->color().a, 1 - 13 * kDt / popups->duration, 1e-4f);
  EXPECT_FLOAT_EQ(popups->mat->color().r, 1);
  // The seventeenth fade frame passes the end and still draws the end colour; the text is hidden
  // one frame later, not in the same one.
  StepFor(4, kDt);  // 0.51 s: the last colour
  EXPECT_NEAR(popups->mat->color().a, 0, 1e-4f);
  EXPECT_EQ(ShownTexts().size(), 1u);
  StepFor(1, kDt);
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_EQ(popups->listText.size(), std::size_t{ScoreCtr::kWarmTexts});
}

TEST_F(ScoreCtrTest, TheCurveBlendIsClamped) {
  // The curve leaves the 0 to 1 range at both ends. On the first frame it gives -1 + 4 * 0.06 =
  // -0.76, held at 0, and on the eleventh -1 + 4 * 0.66 = 1.64, held at 1.
  popups->ac = engine::AnimationCurve::Linear(0, -1, 1, 3);
  popups->ShowText({3, 3}, 30, 1);
  StepFor(kShowFrame, kDt);
  EXPECT_EQ(popups->mat->color(), popups->startColor);
  StepFor(10, kDt);
  EXPECT_EQ(popups->mat->color(), popups->endColor);
}

TEST_F(ScoreCtrTest, PoolsAreReusedAndGrowOnlyForOverlaps) {
  for (int round = 0; round < 3; ++round) {
    popups->ShowText({3, 3}, 60, 3);
    StepFor(150, kDt);
  }
  const std::size_t warm = ScoreCtr::kWarmTexts + ScoreCtr::kWarmImages;
  EXPECT_EQ(Clones().size(), warm);
  // One more at once than the text pool holds: one more text, and images past their pool.
  const int atOnce = ScoreCtr::kWarmTexts + 1;
  // Makes sure that one more than the text pool is also more than the image pool, so both have to
  // grow.
  static_assert(ScoreCtr::kWarmTexts >= ScoreCtr::kWarmImages);
  for (int i = 0; i < atOnce; ++i) popups->ShowText({3, 3}, 60, 4);
  StepFor(kShowFrame, kDt);
  EXPECT_EQ(ShownImages().size(), std::size_t(atOnce));
  const auto texts = ShownTexts();
  ASSERT_EQ(texts.size(), std::size_t(atOnce));
  for (const engine::TextMesh* t : texts) EXPECT_EQ(t->sharedMaterial(), popups->mat);  // one fade colour
  // One text and one image for each popup: the warm clones are used up before new ones are made.
  EXPECT_EQ(Clones().size(), std::size_t(2 * atOnce));
  StepFor(150, kDt);
  // Clones made for the overlap join the pools when they come back, which stay at the larger size.
  EXPECT_EQ(popups->listText.size(), std::size_t(atOnce));
  EXPECT_EQ(popups->listImage.size(), std::size_t(atOnce));
}

TEST_F(ScoreCtrTest, AReusedPopupStartsFromTheStartColour) {
  // GetText takes an entry out and SetText puts it back, and the entry just returned is the next
  // one handed out. The colour is spoiled in between, so only a reset in GetText can bring the
  // start colour back.
  const ScoreCtr::ScoreData data = popups->GetText();
  data.scoreTxt->SetColor({0, 0, 0, 0});
  popups->SetText(data);
  const ScoreCtr::ScoreData again = popups->GetText();
  EXPECT_EQ(again.scoreObj, data.scoreObj);
  EXPECT_TRUE(again.scoreObj->activeSelf());
  EXPECT_EQ(again.scoreTxt->color(), popups->startColor);

  engine::SpriteRenderer* image = popups->GetImage(3);
  image->SetColor({0, 0, 0, 0});
  popups->SetImage(image);
  // The same renderer serves another line count, so its sprite has to be set on each take, not
  // just its colour.
  EXPECT_EQ(popups->GetImage(4), image);
  EXPECT_EQ(image->color(), popups->startColor);
  EXPECT_EQ(image->sprite(), popups->exellent);
}

}  // namespace
}  // namespace octile
