// The shipped game played end to end by the bot through pointer input: a whole game to its
// end and the next one, a game sent to the background and restarted, a refused drop, a clear.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "game/app/MainObjControl.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/play/GameBot.h"
#include "game/settings/GameDefine.h"
#include "game/ui/ScoreCtr.h"
#include "support/TempFolder.h"

namespace octile::play {
namespace {

using nlohmann::json;
using Strategy = GameBot::Strategy;

// First-fit play on this deal loses after some twenty moves, clearing a few lines on the way.
constexpr std::uint64_t kLosingSeed = 3;
constexpr std::uint64_t kSeed = 7;

bool InState(const json& s, const char* name) { return s.value("state", "") == name; }

class PlayTest : public ::testing::Test {
 protected:
  GameBot& Start(std::uint64_t seed) {
    bot_.reset();  // one App at a time
    bot_ = std::make_unique<GameBot>(GameBot::Options{dir_.path(), seed});
    return *bot_;
  }

  // Frames of 1/60 s until `seconds` have passed, as the routines' clock counts them.
  static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-3f)); }

  // A whole game of first-fit play (it fills the board from the bottom up and soon loses); the expected score from what
  // the bot saw of every move.
  int PlayToTheEnd(GameBot& bot) {
    const std::vector<GameBot::Played> moves = bot.PlayGame(Strategy::FirstFit);
    EXPECT_FALSE(moves.empty());
    int score = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
      EXPECT_TRUE(moves[i].boardAsExpected) << "move " << i << ": the board is not what the placement makes";
      score += moves[i].outcome.cells + GameDefine::GetScore(moves[i].outcome.lines);
      lines_ += moves[i].outcome.lines;
    }
    if (!moves.empty()) {
      EXPECT_TRUE(InState(moves.back().after, "Waiting")) << "the last move ends the game at once";
    }
    return score;
  }

  static bool RackEmpty(const json& s) {
    for (const json& slot : s.at("rack"))
      if (slot.at("state") != "Null") return false;
    return true;
  }

  ::test::TempFolder dir_;  // outlives the bot
  std::unique_ptr<GameBot> bot_;
  int lines_ = 0;
};

TEST_F(PlayTest, FirstFitPlayLosesWithTheScoreTheBotCountedAndStoresTheBest) {
  GameBot& bot = Start(kLosingSeed);
  const int expected = PlayToTheEnd(bot);
  EXPECT_GT(lines_, 0) << "no line bonus was put to the test";

  ASSERT_TRUE(bot.StepUntil([](const json& s) { return InState(s, "GameOver"); }, 600)) << "stuck in Waiting";
  const json over = bot.State();
  EXPECT_EQ(over.at("score"), expected);
  EXPECT_EQ(over.at("scoreLabel"), std::to_string(expected));
  EXPECT_EQ(over.at("best"), expected);
  EXPECT_EQ(over.at("prefs").at("best"), expected);
  EXPECT_EQ(over.at("prefs").value("continue", 0), 0) << "a lost game leaves nothing to continue";
}

// Block cells and bursts are cloned as roots of the scene: a count of them that holds from the
// first deal to the game's end says every cell and burst came from a pool warmed in advance.
TEST_F(PlayTest, AWholeGameTakesItsCellsAndBurstsFromPoolsWarmedBeforeTheFirstDeal) {
  GameBot& bot = Start(kLosingSeed);
  const auto roots = [&bot] {
    std::size_t n = 0;
    for (const engine::Scene* scene : bot.app().scenes().running()) n += scene->roots().size();
    return n;
  };
  ASSERT_TRUE(bot.WaitUntilPlayable());
  const std::size_t before = roots();
  PlayToTheEnd(bot);
  ASSERT_GT(lines_, 0) << "no clear played its bursts";
  ASSERT_TRUE(bot.StepUntil([](const json& s) { return InState(s, "GameOver"); }, 600));
  EXPECT_EQ(roots(), before);
}

TEST_F(PlayTest, TryAgainClearsThePlayAreaAndDealsSevenTenthsOfASecondAfterTheReset) {
  GameBot& bot = Start(kLosingSeed);
  PlayToTheEnd(bot);
  ASSERT_TRUE(bot.StepUntil([](const json& s) { return InState(s, "GameOver"); }, 600));
  const json play = bot.State().at("buttons").at("playButton");
  ASSERT_TRUE(play.at("shown").get<bool>());
  bot.Tap({play.at("center").at(0).get<float>(), play.at("center").at(1).get<float>()});

  // The new game's Reset runs in the frame the state turns Ingame.
  ASSERT_TRUE(bot.StepUntil([](const json& s) { return InState(s, "Ingame"); }, 600));
  const json reset = bot.State();
  for (const json& row : reset.at("board").at("cells"))
    for (const json& cell : row) EXPECT_EQ(cell, -1);
  EXPECT_TRUE(RackEmpty(reset));
  EXPECT_EQ(reset.at("score"), 0);
  EXPECT_FALSE(reset.at("carried").get<bool>());

  const std::optional<int> frames = bot.StepUntil([](const json& s) { return !RackEmpty(s); }, 120);
  ASSERT_TRUE(frames);
  EXPECT_EQ(*frames, FramesFor(0.7f));
  EXPECT_NEAR(bot.State().at("time").get<double>() - reset.at("time").get<double>(), 0.7, 1e-4);
}

TEST_F(PlayTest, AGameSentToTheBackgroundComesBackAsItWas) {
  GameBot& first = Start(kSeed);
  ASSERT_EQ(first.PlayGame(Strategy::Greedy, 4).size(), 4u);
  ASSERT_TRUE(first.WaitUntilPlayable());
  first.Step(120);  // the label's count-up ends
  first.app().SendPause(true);
  const json before = first.State();
  ASSERT_EQ(before.at("scoreLabel"), std::to_string(before.at("score").get<int>()));
  ASSERT_TRUE(InState(before, "Ingame"));
  ASSERT_FALSE(RackEmpty(before));

  GameBot& second = Start(kSeed + 1);  // another deal would show if nothing were restored
  second.Step();
  const json after = second.State();
  EXPECT_EQ(after.at("board").at("cells"), before.at("board").at("cells"));
  EXPECT_EQ(after.at("score"), before.at("score"));
  EXPECT_EQ(after.at("scoreLabel"), before.at("scoreLabel"));
  for (int k = 0; k < 3; ++k) {
    const json& was = before.at("rack").at(k);
    const json& is = after.at("rack").at(k);
    EXPECT_EQ(is.at("state"), was.at("state")) << "slot " << k;
    if (was.at("state") == "Null") continue;  // the rest is a used slot's leftovers
    // The saved rack keeps kinds and turns; a restored piece is given a colour anew.
    for (const char* field : {"kind", "rotateTime", "offsets"})
      EXPECT_EQ(is.at(field), was.at(field)) << "slot " << k << " " << field;
  }
}

TEST_F(PlayTest, ADropOffTheBoardFliesHomeAndChangesNothing) {
  GameBot& bot = Start(kSeed);
  ASSERT_TRUE(bot.WaitUntilPlayable());
  bot.Step(30);  // the deal's grow-in is over
  const json before = bot.State();
  const int slot = 0;
  ASSERT_EQ(before.at("rack").at(slot).at("state"), "Show");

  // Held above the pointer, the piece is over the board's top edge and beyond.
  bot.Drag(slot, GameBot::ScreenOf(before, {3.5f, 7.0f}));
  const NextViewer& view = *MainObjControl::Instant()->nextViewerCtr->listView[slot];
  EXPECT_TRUE(view.runningHome());
  const std::uint64_t released = bot.State().at("frame").get<std::uint64_t>();
  ASSERT_TRUE(
      bot.StepUntil([&](const json&) { return !view.runningHome(); }, FramesFor(NextViewer::kMaxGoHomeTime) + 1));

  const json after = bot.State();
  EXPECT_EQ(after.at("board").at("cells"), before.at("board").at("cells"));
  EXPECT_EQ(after.at("rack"), before.at("rack"));
  EXPECT_EQ(after.at("score"), before.at("score"));
  EXPECT_FALSE(after.at("carried").get<bool>());
  for (const json& sound : after.at("recentSounds"))
    EXPECT_LT(sound.at(1).get<std::uint64_t>(), released) << sound.at(0) << " after a refused drop";
}

TEST_F(PlayTest, APieceCarriedWhenTheAppGoesAwayGoesHomeBeforeTheSave) {
  GameBot& bot = Start(kSeed);
  ASSERT_TRUE(bot.WaitUntilPlayable());
  bot.Step(30);
  const json before = bot.State();
  const int slot = 0;
  ASSERT_EQ(before.at("rack").at(slot).at("state"), "Show");
  // Held over an empty cell that would accept it, with its landing ghost and preview up.
  const engine::Vector2 over = GameBot::PointerFor(before, {slot, 3, 3});
  bot.Press(GameBot::SlotCenter(before, slot));
  bot.Step(2);
  bot.MoveTo(over);
  bot.Step(20);
  ASSERT_TRUE(bot.State().at("carried").get<bool>());

  bot.app().SendPause(true);
  const json away = bot.State();
  EXPECT_FALSE(away.at("carried").get<bool>());
  EXPECT_EQ(away.at("rack").at(slot).at("state"), "Show") << "back in its slot";
  EXPECT_EQ(away.at("prefs").at("continue"), 1);
  const std::string saved = away.at("prefs").at("continuedata");
  EXPECT_NE(saved.find(before.at("rack").at(slot).at("kind").get<std::string>()), std::string::npos);

  bot.app().SendPause(false);
  bot.Release(over);  // the finger that held it lifts after the return
  bot.Step(30);
  const json after = bot.State();
  EXPECT_EQ(after.at("board").at("cells"), before.at("board").at("cells")) << "nothing was placed";
  EXPECT_FALSE(after.at("carried").get<bool>());
  EXPECT_EQ(after.at("rack").at(slot).at("state"), "Show");
}

TEST_F(PlayTest, ALineClearPlaysACollectSoundAndShowsItsBonus) {
  GameBot& bot = Start(kSeed);
  std::optional<GameBot::Played> clear;
  for (int i = 0; i < 60 && !clear && bot.WaitUntilPlayable(); ++i) {
    const std::optional<GameBot::Move> move = bot.Choose(Strategy::Greedy);
    ASSERT_TRUE(move);
    GameBot::Played played = bot.Play(*move);
    if (played.outcome.lines > 0) clear = std::move(played);
  }
  ASSERT_TRUE(clear) << "greedy play cleared nothing";
  EXPECT_TRUE(clear->boardAsExpected);

  const std::uint64_t released = clear->after.at("frame").get<std::uint64_t>();
  bool collect = false;
  for (const json& sound : clear->after.at("recentSounds"))
    collect = collect || (sound.at(0).get<std::string>().starts_with("SounCollect") && sound.at(1) == released);
  EXPECT_TRUE(collect) << clear->after.at("recentSounds");

  const ScoreCtr& popups = *MainObjControl::Instant()->scoreCtr;
  bot.Step(FramesFor(popups.delay) + 1);
  const std::string bonus = std::to_string(GameDefine::GetScore(clear->outcome.lines));
  bool shown = false;
  for (const engine::GameObject* popup : popups.gameObject().children()) {
    if (!popup->activeInHierarchy() || popup->children().empty()) continue;
    const auto* text = popup->children().front()->GetComponent<engine::TextMesh>();
    shown = shown || (text && text->text() == bonus);
  }
  EXPECT_TRUE(shown) << "no popup shows +" << bonus;
}

}  // namespace
}  // namespace octile::play
