// The first start's tutorial in the shipped game, played by the bot through pointer input:
// its three boards, the rule that refuses any other move, the finger's loop, the best reset
// on board 3 and the normal game that follows; the whole run replayed as a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/script/RunOctile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/MainObjControl.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/Tutorial.h"
#include "game/play/GameBot.h"
#include "game/play/SnapshotRules.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace octile::play {
namespace {

using nlohmann::json;

constexpr float kDt = 0.0166667f;  // as --fixed-dt 0.0166667 reads it

// The caption texts as the scene data gives them (they are translated there).
const json& Captions() {
  static const json texts = [] {
    json d;
    std::ifstream(OCTILE_ASSET_DIR "/data/tutorial.json") >> d;
    return d.at("caption").at("texts");
  }();
  return texts;
}
std::string Caption(const json& s) { return s.at("tutorial").at("caption"); }

bool TutorialAt(const json& s, const char* step) { return s.at("tutorial").at("state") == step; }
bool SlotShown(const json& s, int k) { return s.at("rack").at(k).at("state") == "Show"; }
bool FingerShown(const json& s) { return s.at("tutorial").at("finger").at("shown").get<bool>(); }
engine::Vector2 Finger(const json& s) {
  const json& c = s.at("tutorial").at("finger").at("center");
  return {c.at(0).get<float>(), c.at(1).get<float>()};
}

// The move that puts the middle slot's piece with its lowest, leftmost cell on (row, col).
GameBot::Move MoveFrom(const json& s, int row, int col) {
  const Piece piece = play::SnapshotRules::PieceOf(s.at("rack").at(1));
  int rMin = piece.anchor().row, cMin = piece.anchor().col;
  for (const Cell& cell : piece) {
    rMin = std::min(rMin, cell.row);
    cMin = std::min(cMin, cell.col);
  }
  return {1, row + piece.anchor().row - rMin, col + piece.anchor().col - cMin};
}

struct TutorialBoard {
  const char* name;
  const char* step;
  std::function<bool(int, int)> filled;  // (row, column)
  const char* kind;
  int rotateTime;
  int row, col;  // where the one accepted move puts the piece's lowest, leftmost cell
  bool finger;
};

const TutorialBoard kBoards[] = {
    {"Board1", "Step1", [](int r, int c) { return c >= 2 && c <= 4 && r != 3; }, "I1", 0, 3, 2, true},
    {"Board2", "Step2", [](int r, int c) { return r >= 3 && r <= 5 && c != 2; }, "I1", 1, 3, 2, true},
    {"Board3", "Step3", [](int r, int c) { return (r == 3 || r == 4) != (c == 3 || c == 4); }, "O1", 0, 3, 3, false},
};

class TutorialTest : public ::testing::Test {
 protected:
  // A first start: no play counter yet, a best from an earlier install.
  GameBot& FirstStart() {
    std::ofstream(dir_.path() / "prefs.json") << R"({"best": 120})";
    bot_ = std::make_unique<GameBot>(GameBot::Options{dir_.path(), 5, kDt});
    bot_->Step();
    return *bot_;
  }

  // Plays the boards from the one now up to `index` with their accepted moves and waits until
  // board `index` is up.
  void OpenBoard(int index) {
    for (int k = board_;; ++k) {
      ASSERT_TRUE(bot_->StepUntil(
          [&](const json& s) { return TutorialAt(s, kBoards[k].step) && SlotShown(s, 1) && !s.at("carried"); }, 600));
      bot_->Step(30);  // the piece has grown in
      board_ = k;
      if (k == index) return;
      PlayAccepted(k);
    }
  }

  GameBot::Played PlayAccepted(int board) {
    return bot_->Play(MoveFrom(bot_->State(), kBoards[board].row, kBoards[board].col));
  }

  ::test::TempFolder dir_;
  std::unique_ptr<GameBot> bot_;
  int board_ = 0;  // the board last opened
};

TEST_F(TutorialTest, EachBoardShowsItsCellsAndItsPieceInTheMiddleSlot) {
  FirstStart();
  for (int index = 0; index < 3; ++index) {
    const TutorialBoard& b = kBoards[index];
    SCOPED_TRACE(b.name);
    OpenBoard(index);
    const json s = bot_->State();
    const json& cells = s.at("board").at("cells");
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) EXPECT_EQ(cells[r][c] != -1, b.filled(r, c)) << "cell " << r << ", " << c;
    EXPECT_EQ(s.at("rack").at(1).at("kind"), b.kind);
    EXPECT_EQ(s.at("rack").at(1).at("rotateTime"), b.rotateTime);
    EXPECT_EQ(s.at("rack").at(0).at("state"), "Null");
    EXPECT_EQ(s.at("rack").at(2).at("state"), "Null");
    EXPECT_EQ(FingerShown(s), b.finger);
    EXPECT_EQ(s.at("typePlay"), index < 2 ? "Tutorial" : "Normal") << "board 3 is a normal game";
  }
}

struct Refused {
  const char* name;
  int board;
  int row, col;  // of the piece's lowest, leftmost cell
};

class TutorialRefusalTest : public TutorialTest, public ::testing::WithParamInterface<Refused> {};

// Each of these fits the board; only the tutorial's rule refuses it.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialRefusalTest,
                         ::testing::Values(Refused{"ClearsNothing", 0, 0, 5},
                                           Refused{"ClearsTwoOfItsThreeColumns", 0, 3, 3},
                                           Refused{"ClearsNothingTurned", 1, 0, 0},
                                           Refused{"ClearsTwoOfItsThreeRows", 1, 2, 2}),
                         ::test::ByName);

// A fitting drop that does not complete every line goes home, and the finger resumes.
TEST_P(TutorialRefusalTest, PartialDropGoesHome) {
  const Refused& c = GetParam();
  FirstStart();
  OpenBoard(c.board);
  const json before = bot_->State();
  ASSERT_TRUE(FingerShown(before));

  // The press freezes the finger where it is and hides it.
  bot_->Press(GameBot::SlotCenter(before, 1));
  bot_->Step();
  const json pressed = bot_->State();
  EXPECT_FALSE(FingerShown(pressed));
  const engine::Vector2 frozen = Finger(pressed);
  bot_->Release(GameBot::PointerFor(before, MoveFrom(before, c.row, c.col)));
  bot_->Step(1);
  // Nothing was placed; the finger is back where it stopped, and moves on from there.
  const json after = bot_->State();
  EXPECT_EQ(after.at("board").at("cells"), before.at("board").at("cells"));
  EXPECT_TRUE(FingerShown(after));
  EXPECT_EQ(Finger(after).x, frozen.x);
  EXPECT_EQ(Finger(after).y, frozen.y);
  EXPECT_EQ(after.at("tutorial").at("state"), before.at("tutorial").at("state"));
  EXPECT_EQ(Caption(before), Captions().at("board" + std::to_string(c.board + 1)));
  EXPECT_EQ(Caption(after), Captions().at("refused" + std::to_string(c.board + 1))) << "what the board wants";
  ASSERT_TRUE(bot_->StepUntil([](const json& s) { return SlotShown(s, 1); }, 60)) << "the piece flies home";
  bot_->Step(40);
  EXPECT_NE(Finger(bot_->State()).y, frozen.y);
  // The scripted move is still accepted afterwards.
  bot_->Step(30);
  const GameBot::Played played = PlayAccepted(c.board);
  EXPECT_TRUE(played.boardAsExpected);
  EXPECT_EQ(played.outcome.lines, 3);
}

// Each board says what to do as it opens; the caption goes with an accepted move, and board 3's
// (the hand-over) with its placement, the first of the normal game.
TEST_F(TutorialTest, EachBoardHasItsCaptionUntilItsMove) {
  FirstStart();
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(kBoards[index].name);
    OpenBoard(index);
    EXPECT_EQ(Caption(bot_->State()), Captions().at("board" + std::to_string(index + 1)));
    const GameBot::Played played = PlayAccepted(index);
    if (index < 2) {
      EXPECT_EQ(Caption(played.after), "") << "the board was done";
    }
    bot_->Step(2);
    EXPECT_EQ(Caption(bot_->State()), "");
    board_ = index + 1;
  }
}

// Portrait under the rack, landscape under the rack's column: never over the board.
TEST_F(TutorialTest, CaptionStandsClearOfTheBoard) {
  FirstStart();
  OpenBoard(0);
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{390, 844}, std::pair{1280, 720}, std::pair{844, 390}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    bot_->app().Resize(w, h);
    bot_->Step(2);
    const json board = bot_->State().at("board").at("rect");
    const engine::Quad q = MainObjControl::Instant()
                               ->tutorial->caption->gameObject()
                               .GetComponent<engine::ui::RectTransform>()
                               ->ScreenQuad();
    float top = q.p[0].y, left = q.p[0].x, right = q.p[0].x;
    for (const engine::Vector2& p : q.p) {
      top = std::min(top, p.y);
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
    const bool below = top >= board.at(3).get<float>(), beside = left >= board.at(2).get<float>();
    EXPECT_TRUE(below || beside) << "caption from " << left << ", " << top << ", board " << board;
    EXPECT_LE(right, static_cast<float>(w) + 0.5f);
  }
}

TEST_F(TutorialTest, TheFingerLoopsFromBesideTheSlotToTheGapWithItsTimings) {
  FirstStart();
  const Tutorial& tutorial = *MainObjControl::Instant()->tutorial;
  const engine::Transform& finger = tutorial.finger->transform();
  const engine::Vector3 slot = MainObjControl::Instant()->nextViewerCtr->listView[1]->transform().position();
  // The finger comes from half a cell right of and below the slot; frame 1 ran the first step.
  const float toSlot = tutorial.durationMoveShort;
  const float pressed = toSlot + 0.1f + tutorial.durationScale;
  const float atGap = pressed + 0.1f + tutorial.durationMoveUp;
  const float released = atGap + tutorial.durationScale;
  const float back = released + 0.1f + tutorial.durationMoveDown;
  const float loop = back + 0.3f;
  const engine::Vector2 start = slot.xy(), gap{3, 3}, preStart = start + engine::Vector2{0.5f, -0.5f};
  constexpr float kAny = -1;  // the scale is not looked at
  // Each look falls inside a pause or halfway through a move, so a frame early or late
  // changes nothing but the drag's midpoint.
  const struct Look {
    float time;
    engine::Vector2 at;
    float tolerance;
    float scale;
  } looks[] = {
      {0, start + (preStart - start) * (1 - kDt / toSlot), 0.05f, 0.8f},  // frame 1: one step off preStart
      {toSlot + 0.05f, start, 0.01f, 0.8f},
      {pressed + 0.05f, start, 0.01f, 0.66f},
      {pressed + 0.1f + tutorial.durationMoveUp / 2, (start + gap) * 0.5f, 0.3f, 0.66f},
      {atGap + 0.05f, gap, 0.01f, kAny},
      {released + 0.05f, gap, 0.01f, 0.8f},
      {back + 0.15f, preStart, 0.01f, 0.8f},
      {loop + toSlot + 0.05f, start, 0.01f, 0.8f},  // the second round
  };
  int frame = 1;
  for (const Look& look : looks) {
    SCOPED_TRACE(look.time);
    const int due = std::max(1, static_cast<int>(std::ceil(look.time / kDt)));
    bot_->Step(due - frame);
    frame = due;
    EXPECT_NEAR(finger.position().x, look.at.x, look.tolerance);
    EXPECT_NEAR(finger.position().y, look.at.y, look.tolerance);
    if (look.scale != kAny) {
      EXPECT_NEAR(finger.localScale().x, look.scale, 1e-4f);
    }
  }
}

TEST_F(TutorialTest, BoardThreeResetsTheBestThenItsMoveBringsTheNormalDeal) {
  FirstStart();
  OpenBoard(2);
  const json s = bot_->State();
  EXPECT_EQ(s.at("prefs").at("best"), 0);
  EXPECT_EQ(s.at("best"), 0);
  EXPECT_EQ(s.at("score"), 0) << "the tutorial's points are gone";

  const GameBot::Played played = PlayAccepted(2);
  EXPECT_EQ(played.outcome.lines, 4);
  EXPECT_TRUE(played.boardAsExpected);
  ASSERT_TRUE(bot_->StepUntil([](const json& j) { return SlotShown(j, 0) && SlotShown(j, 2); }, 120))
      << "three pieces are dealt as in a normal game";
  const json next = bot_->State();
  EXPECT_EQ(next.at("typePlay"), "Normal");
  EXPECT_EQ(next.at("tutorial").at("state"), "Step3");
  EXPECT_GT(next.at("score").get<int>(), 0);
  EXPECT_FALSE(FingerShown(next));
}

// The bot plays the tutorial and then a normal game; its input, replayed as a script by the
// executable on a fresh first start, ends in the same game.
TEST_F(TutorialTest, TheWholeTutorialAndANormalGamePlayThroughAScript) {
  std::ofstream(dir_.path() / "prefs.json") << "{}";  // a first start
  GameBot bot({dir_.path(), 9, kDt, /*throughLoading=*/true});
  const std::vector<GameBot::Played> moves = bot.PlayGame(GameBot::Strategy::Greedy, 3 + 12);
  ASSERT_EQ(moves.size(), 15u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(moves[k].move.slot, 1) << "tutorial move " << k;
    EXPECT_EQ(moves[k].outcome.lines, k < 2 ? 3 : 4);
  }
  for (const GameBot::Played& p : moves) EXPECT_TRUE(p.boardAsExpected);
  const json last = bot.State();
  EXPECT_EQ(last.at("typePlay"), "Normal");
  bot.Record("state -");
  bot.Step();

  const ::test::TempFolder replay;
  const std::filesystem::path script = replay.path() / "tutorial.script";
  std::ofstream(script) << bot.Script();
  const test::OctileRun run =
      test::RunOctile({"--headless", "--fixed-dt", "0.0166667", "--seed", "9", "--data-dir", replay.path().string(),
                       "--frames", std::to_string(last.at("frame").get<int>() + 1), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t end = run.out.find_last_not_of('\n');
  const std::size_t start = run.out.rfind('\n', end);
  const json replayed =
      json::parse(run.out.substr(start == std::string::npos ? 0 : start + 1, end + 1), nullptr, false);
  ASSERT_TRUE(replayed.is_object()) << run.out;
  EXPECT_EQ(replayed.at("board").at("cells"), last.at("board").at("cells"));
  EXPECT_EQ(replayed.at("score"), last.at("score"));
  EXPECT_EQ(replayed.at("typePlay"), "Normal");
  EXPECT_EQ(replayed.at("prefs").at("timeplay"), 1);
}

}  // namespace
}  // namespace octile::play
