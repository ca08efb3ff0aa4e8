/*
 * Saves a running game to one string in the settings and restores it from there. A test either
 * builds a position on the fixture's board, score and rack and triggers the pause handler, or
 * stores a string and calls LoadDataSave. The string has five fields joined by '+': 64 cell tokens
 * split by '-', the score, then three rack slots. Loading with the flag set uses the saved game
 * up, so flag and text are cleared whether the restore works or not. A refused string has to leave
 * the board and rack empty.
 */
#include "game/board/Grid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ScoringSceneFixture.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/settings/GameDefine.h"
#include "game/settings/Settings.h"
#include "game/ui/InGameScript.h"
#include "game/ui/LostScript.h"

namespace octile {
namespace {

// Sets the listed cells of a 15-cell shape and leaves the rest false. Indices must lie in 0 to 14,
// since [] on the vector does not check them. Read five to a row, {1, 5, 6, 7, 11} is a cross and
// {0, 1, 5} a corner of three.
PattemInfor Shape(Types type, std::vector<int> cells) {
  PattemInfor row{type, std::vector<bool>(15, false)};
  for (int j : cells) row.grid[j] = true;
  return row;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Row 0 holds two blocks of colour 2; score 57; slot 0 empty, L0 turned once, Plus unturned.
const std::string kExample = "3-3-0-0-0-0-0-0-" + Repeat("0-0-0-0-0-0-0-0-", 7) + "+57++L0-1+Plus-0";
// Its cells field, and what follows it.
const std::string kExampleCells = kExample.substr(0, kExample.find('+'));
// Written out again instead of cut from kExample, so a change to one must be made in the other.
// Tests join it to altered cells to spoil the cells field alone.
const std::string kExampleTail = "+57++L0-1+Plus-0";

// One saved string of a table of them.
struct NamedText {
  // Goes to SCOPED_TRACE, so a failure inside a loop says which string caused it.
  const char* name;
  std::string text;
};

// A board where no two empty cells touch and no line is full: only one-cell pieces fit.
std::string Checkerboard() {
  // A token is the colour plus one and 0 is an empty cell, so 5 stands for colour 4. Row 0 becomes
  // 5-0-5-0-5-0-5-0- and row 1 starts with 0, giving 32 blocks and four gaps in each line.
  std::string cells;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) cells += (r + c) % 2 == 0 ? "5-" : "0-";
  return cells;
}

class GridSaveTest : public ScoringSceneFixture {
 protected:
  // The state is set to Ingame because the pause handler writes a save in Ingame or Pause but not
  // in the other states tried below.
  void SetUp() override {
    table.listPattemsInfor = {Shape(Types::O0, {0}), Shape(Types::L0, {0, 1, 5}), Shape(Types::Plus, {1, 5, 6, 7, 11})};
    table.levelData = {{Level::Level_1, 100, {1, 1, 1}}};
    BuildScoring();
    MainState::SetState(MainState::State::Ingame);
  }

  // Builds by hand the position that kExample describes. Slot 0 is not dealt, which gives the
  // empty field between 57 and L0-1.
  void SetUpExample() {
    Occupy(0, 0);
    Occupy(0, 1);
    hud->SetScoreContinue(57);
    Deal(1, Types::L0, 1);
    slots[1]->state = NextViewer::State::Show;
    Deal(2, Types::Plus, 0);
    slots[2]->state = NextViewer::State::Show;
  }
  // LoadDataSave needs the flag as well as the text, and clears both, so a test that loads
  // repeatedly must call this before each load.
  void Store(const std::string& text) {
    Settings::SetContinue(1);
    Settings::SetContinueData(text);
  }
  // A slot counts as empty when its state is Null and it also holds no blocks; either one alone
  // could hide a half-cleared slot.
  bool RackEmpty() const {
    for (const NextViewer* s : slots)
      if (s->state != NextViewer::State::Null || !s->listBlock.empty()) return false;
    return true;
  }
};

// Sends the pause through the app, which shows that the grid really receives it; the other tests
// call the grid's handler directly.
TEST_F(GridSaveTest, TheSaveStringOfTheExample) {
  SetUpExample();
  app->SendPause(true);
  EXPECT_EQ(Settings::GetContinueData(), kExample);
  EXPECT_EQ(Settings::GetContinue(), 1);
}

TEST_F(GridSaveTest, ARoundTripBringsBackBoardScoreAndRack) {
  SetUpExample();
  slots[1]->state = NextViewer::State::Hide;  // a dimmed piece is stored like any other
  // Pause is the second state in which a game is saved; the other saving tests run in Ingame.
  MainState::SetState(MainState::State::Pause);
  grid->OnApplicationPause(true);
  const std::string saved = Settings::GetContinueData();

  // Board, rack and score are wiped first, so whatever the checks find afterwards must have come
  // from the string.
  grid->SetAllBlock();
  rack->SetAllBlock();
  hud->Reset();
  MainState::SetState(MainState::State::Ingame);
  ASSERT_TRUE(grid->LoadDataSave());

  EXPECT_EQ(Settings::GetContinue(), 0);
  EXPECT_EQ(Settings::GetContinueData(), "");
  EXPECT_EQ(Occupied(), 2u);
  for (int c : {0, 1}) {
    const CubeUnit* cell = grid->grid[0][c];
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cubeColor, 2);
    EXPECT_EQ(cell->row, 0);
    EXPECT_EQ(cell->col, c);
    EXPECT_EQ(cell->transform().position(), engine::Vector3(static_cast<float>(c), 0, 0));
  }
  EXPECT_EQ(hud->scoreInt, 57);
  EXPECT_EQ(ScoreLabel(), "57");
  EXPECT_EQ(slots[0]->state, NextViewer::State::Null);
  // Slot 1 was dimmed when saved, yet comes back as Show: the string holds kind and turns but no
  // dimming, which is worked out anew from what fits on the board.
  EXPECT_EQ(slots[1]->state, NextViewer::State::Show);
  EXPECT_EQ(slots[1]->myType, Types::L0);
  EXPECT_EQ(slots[1]->rotateTime, 1);
  EXPECT_EQ(slots[1]->listBlock.size(), 3u);
  EXPECT_EQ(slots[2]->myType, Types::Plus);
  EXPECT_EQ(slots[2]->rotateTime, 0);
  EXPECT_EQ(MainState::state, MainState::State::Ingame);

  // The restored game saves to the same string.
  grid->OnApplicationPause(true);
  EXPECT_EQ(Settings::GetContinueData(), saved);
}

// With no piece in the rack the handler logs and returns before touching the settings, so an
// earlier text survives and the flag is not raised.
TEST_F(GridSaveTest, AnEmptyRackIsNotSaved) {
  Occupy(3, 3);
  Settings::SetContinueData("older");
  grid->OnApplicationPause(true);
  ASSERT_FALSE(logLines.empty());
  EXPECT_EQ(logLines.back(), "dont save");
  EXPECT_EQ(Settings::GetContinueData(), "older");
  EXPECT_EQ(Settings::GetContinue(), 0);
}

// In these states the handler writes neither key and logs nothing, unlike the empty rack, which is
// reported.
TEST_F(GridSaveTest, OnlyAGameInPlayOrPausedIsSaved) {
  SetUpExample();
  for (MainState::State state :
       {MainState::State::Home, MainState::State::GameOver, MainState::State::Waiting, MainState::State::Exit}) {
    SCOPED_TRACE(MainState::Name(state));
    MainState::SetState(state);
    grid->OnApplicationPause(true);
    EXPECT_FALSE(Settings::HasKey("continuedata"));
    EXPECT_FALSE(Settings::HasKey("continue"));
  }
  // Back in a state that allows saving, so the false argument is the one thing left that can stop
  // the write.
  MainState::SetState(MainState::State::Ingame);
  grid->OnApplicationPause(false);  // coming back does nothing
  EXPECT_FALSE(Settings::HasKey("continuedata"));
  EXPECT_TRUE(logLines.empty());
}

// Each string breaks one rule, and the whole save is then refused rather than restored in part.
// Token 7 would be colour 6, one past the highest accepted. 4294967296 is 2 to the 32nd and would
// wrap to a harmless 0 if cut to 32 bits. substr(2) drops one token, substr(16) the whole first
// row. Full lines are refused although their tokens are valid.
TEST_F(GridSaveTest, AMalformedStringStartsANewGame) {
  const std::string& cells = kExampleCells;
  const std::string& tail = kExampleTail;
  // Appended rather than `"x" + ...`: g++ 12 at -O2 takes that for an overlapping copy (-Wrestrict).
  const NamedText cases[] = {
      {"a cell token that is no number", std::string("x").append(kExample, 1)},
      {"an empty cell token", kExample.substr(1)},
      {"a cell token with a space", " " + kExample},
      {"63 cell tokens", kExample.substr(2)},
      {"63 cell tokens and no dash after the last", cells.substr(2, cells.size() - 3) + tail},
      {"colour token 7", std::string("7").append(kExample, 1)},
      {"four fields", cells + "+57++L0-1"},
      {"a score that is no number", cells + "+5x7++L0-1+Plus-0"},
      {"a score with a space", cells + "+ 57++L0-1+Plus-0"},
      {"an empty score", cells + "+++L0-1+Plus-0"},
      {"a score beyond int", cells + "+99999999999++L0-1+Plus-0"},
      {"a rotation that is no number", cells + "+57++L0-a+Plus-0"},
      {"a rotation beyond int", cells + "+57++L0-4294967296+Plus-0"},
      {"a slot without rotation", cells + "+57++L0+Plus-0"},
      {"no piece in the rack", cells + "+57+++"},
      {"a negative score", cells + "+-5++L0-1+Plus-0"},
      {"the lowest int as score", cells + "+-2147483648++L0-1+Plus-0"},
      {"a full row", "1-2-3-4-5-6-1-2-" + kExample.substr(16)},
      {"a full column", Repeat("4-0-0-0-0-0-0-0-", 8) + tail},
  };
  for (const NamedText& k : cases) {
    SCOPED_TRACE(k.name);
    Store(k.text);
    // The log grows across the cases, so its length is taken before each load; a refusal must add
    // exactly one line.
    const std::size_t logged = logLines.size();
    EXPECT_FALSE(grid->LoadDataSave());
    EXPECT_EQ(Settings::GetContinue(), 0);
    EXPECT_EQ(Settings::GetContinueData(), "");
    EXPECT_EQ(Occupied(), 0u);
    EXPECT_TRUE(RackEmpty());
    EXPECT_EQ(hud->scoreInt, 0);
    ASSERT_EQ(logLines.size(), logged + 1);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the
    // reason after the prefix is left free.
    EXPECT_EQ(logLines.back().rfind("Continue data not restored: ", 0), 0u) << logLines.back();
  }
}

// Cells, fields and a slot's parts are read by position; whatever follows the ones read is
// never looked at.
TEST_F(GridSaveTest, WhatFollowsTheReadPartsIsIgnored) {
  const std::string& cells = kExampleCells;
  const std::string& tail = kExampleTail;
  // In the third case the 64th token ends at the '+' instead of a dash and still counts, whereas
  // 63 tokens are refused with or without the last dash.
  const NamedText cases[] = {
      {"a 65th cell token", cells + "3-" + tail},
      {"text after the last cell", cells + "7" + tail},
      {"no dash after the last cell", cells.substr(0, cells.size() - 1) + tail},
      {"six fields", kExample + "+"},
      {"seven fields", kExample + "+x+9"},
      {"a slot with two rotations", cells + "+57++L0-1-3+Plus-0"},
  };
  for (const NamedText& k : cases) {
    SCOPED_TRACE(k.name);
    Store(k.text);
    ASSERT_TRUE(grid->LoadDataSave());
    EXPECT_EQ(Settings::GetContinueData(), "");
    EXPECT_EQ(Occupied(), 2u);
    for (int c : {0, 1}) {
      ASSERT_NE(grid->grid[0][c], nullptr);
      EXPECT_EQ(grid->grid[0][c]->cubeColor, 2);
    }
    EXPECT_EQ(hud->scoreInt, 57);
    EXPECT_EQ(slots[0]->state, NextViewer::State::Null);
    EXPECT_EQ(slots[1]->myType, Types::L0);
    EXPECT_EQ(slots[1]->rotateTime, 1);
    EXPECT_EQ(slots[2]->myType, Types::Plus);
    EXPECT_EQ(slots[2]->rotateTime, 0);
    // These loads succeed and fill the scene, so it is emptied again; otherwise the next case
    // could pass on leftovers.
    grid->SetAllBlock();
    rack->SetAllBlock();
    hud->Reset();
  }
}

// Keys of the wrong type are a malformed saved game too: logged, both cleared, a new game.
TEST_F(GridSaveTest, SavedGameKeysOfTheWrongTypeStartANewGame) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; kExample has static
    // storage and can be named without a capture.
    void (*store)(engine::PreferenceStore&);
  };
  const Case cases[] = {
      {"continue as a string",
       [](engine::PreferenceStore& p) {
         p.SetString("continue", "1");
         p.SetString("continuedata", kExample);
       }},
      {"continuedata as a number",
       [](engine::PreferenceStore& p) {
         p.SetInt("continue", 1);
         p.SetInt("continuedata", 5);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Writes to the store directly, since the Settings setters would give the keys their proper
    // types.
    k.store(app->prefs());
    const std::size_t logged = logLines.size();
    EXPECT_FALSE(grid->LoadDataSave());
    EXPECT_EQ(Settings::GetContinue(), 0);
    EXPECT_EQ(Settings::GetContinueData(), "");
    EXPECT_EQ(Occupied(), 0u);
    // More than one line may be logged here, so only growth is required and the last line is
    // checked for the prefix.
    ASSERT_GT(logLines.size(), logged);
    EXPECT_EQ(logLines.back().rfind("Continue data not restored: ", 0), 0u) << logLines.back();
  }
}

// A cleared flag is the normal case of nothing to continue: the load returns false but logs
// nothing, unlike a malformed save.
TEST_F(GridSaveTest, NoSavedGameIsNoFault) {
  Settings::SetContinue(0);
  Settings::SetContinueData(kExample);  // left over without the flag: not offered
  EXPECT_FALSE(grid->LoadDataSave());
  EXPECT_EQ(Occupied(), 0u);
  EXPECT_TRUE(logLines.empty());
}

// Four quarter turns bring a piece back: a stored count past one round gives the cells of the
// count within one round (a huge count comes back at once), and the slot keeps the count.
TEST_F(GridSaveTest, ATurnCountPastOneRoundIsKeptAndTurnsWithinOne) {
  const std::string& cells = kExampleCells;
  // Restores L0 with the given turns on an emptied scene and returns its cells in block order.
  // EXPECT_TRUE is used because the ASSERT macros return void and would not compile in a lambda
  // that returns a value.
  const auto restoreL0 = [&](const std::string& turns) {
    grid->SetAllBlock();
    rack->SetAllBlock();
    Store(cells + "+57++L0-" + turns + "+O0-5");
    EXPECT_TRUE(grid->LoadDataSave());
    std::vector<std::pair<int, int>> shape;
    for (const CubeUnit* u : slots[1]->listBlock) shape.emplace_back(u->indexRow, u->indexCol);
    return shape;
  };
  struct Case {
    const char* turns;
    int rotateTime;
    const char* withinOne;
  };
  // The remainder by four gives the equal turn: 4 gives 0, 7 gives 3, and 2147483646 gives 2.
  const Case cases[] = {{"4", 4, "0"}, {"7", 7, "3"}, {"2147483646", 2147483646, "2"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.turns);
    // The slots are checked before the second restoreL0 below, which deals them anew with the
    // smaller count.
    const auto shape = restoreL0(k.turns);
    EXPECT_EQ(slots[1]->rotateTime, k.rotateTime);
    EXPECT_EQ(slots[2]->myType, Types::O0);
    EXPECT_EQ(slots[2]->rotateTime, 0);  // a kind that never turns keeps no count
    EXPECT_EQ(shape, restoreL0(k.withinOne));
  }
  // The turns within one round do differ, so the comparison above tells them apart.
  EXPECT_NE(restoreL0("1"), restoreL0("0"));
}

TEST_F(GridSaveTest, TheFlagWithAnEmptyStringStartsANewGame) {
  Store("");
  EXPECT_FALSE(grid->LoadDataSave());
  EXPECT_EQ(Settings::GetContinue(), 0);
  EXPECT_EQ(Occupied(), 0u);
  EXPECT_TRUE(RackEmpty());
}

// The one-cell O0 fits a gap and stays Show, while L0 needs touching cells and is Hide. One
// playable piece is enough to keep the game in Ingame.
TEST_F(GridSaveTest, ARestoredPieceThatFitsNowhereIsDimmed) {
  Store(Checkerboard() + "+10+O0-0+L0-2+");
  ASSERT_TRUE(grid->LoadDataSave());
  EXPECT_EQ(Occupied(), 32u);
  EXPECT_EQ(slots[0]->state, NextViewer::State::Show);
  EXPECT_EQ(slots[1]->state, NextViewer::State::Hide);
  EXPECT_EQ(slots[2]->state, NextViewer::State::Null);
  // The slot states are right directly after the load, but the blocks' alpha is read after the app
  // has run on.
  StepFor(60, 1.0f / 60);
  for (const CubeUnit* cell : slots[1]->listBlock)
    EXPECT_FLOAT_EQ(cell->render->color().a, GameDefine::pattemDarkAlpha);
  EXPECT_EQ(MainState::state, MainState::State::Ingame);
}

// The load still returns true, as the string itself was valid; the game then ends at once because
// neither remaining piece has a place.
TEST_F(GridSaveTest, ARestoredRackInWhichNothingFitsEndsTheGame) {
  Store(Checkerboard() + "+10++L0-0+Plus-0");
  ASSERT_TRUE(grid->LoadDataSave());
  EXPECT_EQ(slots[1]->state, NextViewer::State::Hide);
  EXPECT_EQ(slots[2]->state, NextViewer::State::Hide);
  EXPECT_EQ(MainState::state, MainState::State::Waiting);
  EXPECT_TRUE(lost->gameObject().activeSelf());
}

}  // namespace
}  // namespace octile
