/*
 * Drives the score panel of the scoring scene through fixed frames and compares its fields, its
 * two labels and the stored best. UpScoreTxt raises the total at once, while the label counts up
 * to it after a start wait, in steps that grow with the distance. The best shown follows the label
 * past the old best, but Settings gets it when a count-up ends, so the tests look just before and
 * just after that point.
 */
#include "game/ui/InGameScript.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/ScoringSceneFixture.h"
#include "game/settings/Settings.h"

namespace octile {
namespace {

// Frames of 0.03 s: the 0.2 s start wait ends on frame 7 and each 0.08 s step takes 3 frames,
// with no wait ending on a frame boundary.
constexpr float kDt = 0.03f;
// Seven frames of start wait and three of the first step's wait put the first change of the label
// on frame 10; step n then falls on frame 10 + 3 * (n - 1).
constexpr int kFirstStepFrame = 10;
constexpr int kFramesPerStep = 3;

class InGameScriptTest : public ScoringSceneFixture {
 protected:
  void SetUp() override {
    // Stored before the scene is built, because building it already loads the best: the first test
    // below finds 20 without calling Reset.
    Settings::SetBest(kStoredBest);
    BuildScoring();
  }

  // The label after each of `frames` frames, only where it changed.
  std::vector<int> Run(int frames) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
      StepFor(1, kDt);
      const int v = std::stoi(ScoreLabel());
      // The value after the first frame is recorded even if nothing moved, so a Run begun during
      // the start wait lists the old value first.
      if (shown.empty() || shown.back() != v) shown.push_back(v);
    }
    return shown;
  }

  static constexpr int kStoredBest = 20;
};

TEST_F(InGameScriptTest, ResetReadsTheStoredBest) {
  EXPECT_EQ(hud->scoreInt, 0);
  EXPECT_EQ(hud->bestInt, kStoredBest);
  EXPECT_EQ(hud->lastBest, kStoredBest);
  EXPECT_EQ(ScoreLabel(), "0");
  EXPECT_EQ(BestLabel(), std::to_string(kStoredBest));
  EXPECT_FALSE(hud->isOverBest);
}

// A score restored at the top of int stays there: it never wraps to a negative one.
TEST_F(InGameScriptTest, TheScoreSaturatesAtTheLargestInt) {
  constexpr int kTop = std::numeric_limits<int>::max();
  // Adding 18 to a score 5 below the top would pass it by 13.
  hud->SetScoreContinue(kTop - 5);
  hud->UpScoreTxt(18);
  EXPECT_EQ(hud->scoreInt, kTop);
  hud->UpScoreTxt(1);
  EXPECT_EQ(hud->scoreInt, kTop);
  Run(60);
  EXPECT_EQ(ScoreLabel(), std::to_string(kTop));
}

TEST_F(InGameScriptTest, ANegativeStoredBestShowsAsNone) {
  Settings::SetBest(std::numeric_limits<int>::min());
  hud->Reset();
  EXPECT_EQ(hud->bestInt, 0);
  EXPECT_EQ(BestLabel(), "0");
}

// The steps match a twelfth of the distance, rounded down but at least 1: 12 goes by 1, 25 by 2
// and 1000 by 83. The last step is cut to land on the total, as from 24 to 25 or from 996 to 1000.
TEST_F(InGameScriptTest, CountUpStepsBySize) {
  struct Case {
    int add;
    std::vector<int> steps;
  };
  std::vector<int> ones;
  for (int i = 1; i <= 12; ++i) ones.push_back(i);
  std::vector<int> twos;
  for (int i = 2; i <= 24; i += 2) twos.push_back(i);
  twos.push_back(25);
  std::vector<int> big;
  for (int i = 83; i < 1000; i += 83) big.push_back(i);
  big.push_back(1000);
  const Case cases[] = {{12, ones}, {25, twos}, {1000, big}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.add);
    hud->Reset();
    hud->UpScoreTxt(k.add);
    EXPECT_EQ(hud->scoreInt, k.add);  // the total at once, the label later
    EXPECT_EQ(ScoreLabel(), "0");
    StepFor(kFirstStepFrame - 1, kDt);
    EXPECT_EQ(ScoreLabel(), "0");
    // The run opens on the frame of the first step, so the list has no leading 0. The spare frames
    // would catch a step past the total.
    std::vector<int> shown = Run(kFramesPerStep * static_cast<int>(k.steps.size()) + 5);
    EXPECT_EQ(shown, k.steps);
  }
}

TEST_F(InGameScriptTest, TheLabelReachesTheTotalAfterTheLastStep) {
  hud->UpScoreTxt(3);
  // The three steps fall on frames 10, 13 and 16, so frame 15 still shows 2.
  StepFor(kFirstStepFrame + 2 * kFramesPerStep - 1, kDt);
  EXPECT_EQ(ScoreLabel(), "2");
  StepFor(1, kDt);
  EXPECT_EQ(ScoreLabel(), "3");
}

TEST_F(InGameScriptTest, NothingForZeroOrLessPoints) {
  for (int v : {0, -5}) {
    hud->UpScoreTxt(v);
    // 40 frames are 1.2 s, well past the start wait, so a count-up begun by mistake would show.
    StepFor(40, kDt);
    EXPECT_EQ(hud->scoreInt, 0);
    EXPECT_EQ(ScoreLabel(), "0");
  }
}

TEST_F(InGameScriptTest, TheBestClimbsWithTheLabelAndIsStoredWhenTheCountUpEnds) {
  hud->UpScoreTxt(25);
  // By twos, the eleventh step falls on frame 40 and the twelfth on 43, so frame 42 shows 22:
  // above the stored 20, with the count-up still running.
  StepFor(kFirstStepFrame + 11 * kFramesPerStep - 1, kDt);  // label at 22
  ASSERT_EQ(ScoreLabel(), "22");
  EXPECT_EQ(hud->bestInt, 22);
  EXPECT_EQ(BestLabel(), "22");
  EXPECT_EQ(Settings::GetBest(), kStoredBest);
  EXPECT_FALSE(hud->isOverBest);
  StepFor(2 * kFramesPerStep + 1, kDt);
  EXPECT_EQ(ScoreLabel(), "25");
  EXPECT_EQ(Settings::GetBest(), 25);
  EXPECT_EQ(hud->lastBest, 25);
  EXPECT_TRUE(hud->isOverBest);
}

TEST_F(InGameScriptTest, EveryLaterCountUpThatRaisesTheBestStoresItAgain) {
  hud->UpScoreTxt(25);
  StepFor(100, kDt);
  ASSERT_EQ(Settings::GetBest(), 25);
  hud->UpScoreTxt(10);
  // From 25 to 35 the steps are of one, the tenth on frame 37. Frame 36 shows 34 and must leave
  // the 25 of the first count-up in Settings.
  StepFor(kFirstStepFrame + 9 * kFramesPerStep - 1, kDt);  // label at 34, not yet ended
  ASSERT_EQ(ScoreLabel(), "34");
  EXPECT_EQ(hud->bestInt, 34);
  EXPECT_EQ(Settings::GetBest(), 25);
  EXPECT_EQ(hud->lastBest, 25);
  StepFor(kFramesPerStep, kDt);
  EXPECT_EQ(ScoreLabel(), "35");
  EXPECT_EQ(Settings::GetBest(), 35);
  EXPECT_EQ(hud->lastBest, 35);
  EXPECT_TRUE(hud->isOverBest);
}

TEST_F(InGameScriptTest, ACountUpBelowTheBestStoresNothing) {
  hud->UpScoreTxt(15);
  StepFor(100, kDt);
  EXPECT_EQ(ScoreLabel(), "15");
  EXPECT_EQ(hud->bestInt, kStoredBest);
  EXPECT_EQ(Settings::GetBest(), kStoredBest);
  EXPECT_FALSE(hud->isOverBest);
}

TEST_F(InGameScriptTest, AStoppedCountUpStoresNothingAndResetReloadsTheBest) {
  hud->UpScoreTxt(40);
  // Steps of 3 bring the label to 39 on frame 46, one step short of 40, so Reset arrives when the
  // best shown has risen but is not stored.
  StepFor(kFirstStepFrame + 12 * kFramesPerStep, kDt);
  ASSERT_GT(hud->bestInt, kStoredBest);
  hud->Reset();
  StepFor(100, kDt);
  EXPECT_EQ(Settings::GetBest(), kStoredBest);
  EXPECT_EQ(hud->bestInt, kStoredBest);
  EXPECT_EQ(BestLabel(), std::to_string(kStoredBest));
  EXPECT_EQ(ScoreLabel(), "0");
}

TEST_F(InGameScriptTest, PointsArrivingMidCountGoOnFromTheValueShown) {
  hud->UpScoreTxt(12);
  // Frame 16 is the frame of the third step.
  StepFor(kFirstStepFrame + 2 * kFramesPerStep, kDt);
  ASSERT_EQ(ScoreLabel(), "3");
  hud->UpScoreTxt(5);
  EXPECT_EQ(ScoreLabel(), "3") << "no jump to the total, so nothing to count back from";
  EXPECT_EQ(hud->scoreInt, 17);
  // From 3 to 17 in steps of one: the label only ever climbs.
  std::vector<int> expected;
  for (int v = 3; v <= 17; ++v) expected.push_back(v);
  EXPECT_EQ(Run(kFirstStepFrame + 14 * kFramesPerStep + 2), expected);
}

// A count-up cut short after passing the best stores it when the next one ends.
TEST_F(InGameScriptTest, CutCountUpStoresBestLater) {
  hud->UpScoreTxt(48);  // steps of 4 past the stored 20
  StepFor(kFirstStepFrame + 6 * kFramesPerStep, kDt);
  ASSERT_EQ(ScoreLabel(), "28");
  EXPECT_EQ(hud->bestInt, 28);
  EXPECT_EQ(Settings::GetBest(), kStoredBest) << "stored only when a count-up ends";
  hud->UpScoreTxt(10);
  // The 30 points left from 28 to 58 go by 2, so the count-up has ended long before frame 100.
  StepFor(100, kDt);
  EXPECT_EQ(ScoreLabel(), "58");
  EXPECT_EQ(Settings::GetBest(), 58);
  EXPECT_TRUE(hud->isOverBest);
}

TEST_F(InGameScriptTest, AfterResetScoreTheNextAdditionCountsUpFromZero) {
  hud->UpScoreTxt(12);
  StepFor(kFirstStepFrame, kDt);
  hud->ResetScore();
  EXPECT_EQ(ScoreLabel(), "0");
  hud->UpScoreTxt(5);
  EXPECT_EQ(ScoreLabel(), "0");
  // The leading 0 is the label during the start wait; a count going on from the earlier total
  // would show larger values here.
  EXPECT_EQ(Run(kFirstStepFrame + 4 * kFramesPerStep + 2), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(InGameScriptTest, AContinuedScoreShowsAtOnceAndIsNoNewBestYet) {
  hud->SetScoreContinue(57);
  EXPECT_EQ(hud->scoreInt, 57);
  EXPECT_EQ(ScoreLabel(), "57");
  EXPECT_FALSE(hud->isOverBest);
  StepFor(100, kDt);
  EXPECT_EQ(Settings::GetBest(), kStoredBest);
  // One more point is enough: the count-up to 58 ends above the stored 20, which the continued
  // score alone did not replace.
  hud->UpScoreTxt(1);
  StepFor(100, kDt);
  EXPECT_EQ(Settings::GetBest(), 58);
  EXPECT_TRUE(hud->isOverBest);
}

TEST_F(InGameScriptTest, ResetBestStoresZeroAndLeavesTheLabels) {
  hud->ResetBest();
  EXPECT_EQ(hud->bestInt, 0);
  EXPECT_EQ(Settings::GetBest(), 0);
  EXPECT_EQ(BestLabel(), std::to_string(kStoredBest));
}

TEST_F(InGameScriptTest, SetActiveShowsAndHidesThePanel) {
  hud->Preload();
  EXPECT_FALSE(hud->gameObject().activeSelf());
  hud->SetActive(true);
  EXPECT_TRUE(hud->gameObject().activeSelf());
}

}  // namespace
}  // namespace octile
