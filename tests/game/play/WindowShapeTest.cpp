// The shipped game through window resizes: a piece carried across a resize is dropped where
// the pointer now points, the pieces waiting in the rack stand on their slots, and the
// buttons and board keep to the view.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "game/app/MainObjControl.h"
#include "game/board/CubeUnit.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/play/GameBot.h"
#include "support/TempFolder.h"

namespace octile::play {
namespace {

using nlohmann::json;

// Every slot's cells are centred on the slot (the piece's centroid on its position).
void ExpectPiecesOnTheirSlots() {
  for (const NextViewer* slot : MainObjControl::Instant()->nextViewerCtr->listView) {
    if (slot->listBlock.empty()) continue;
    engine::Vector3 mean{};
    for (const CubeUnit* cell : slot->listBlock) mean = mean + cell->transform().position();
    mean = mean * (1.0f / static_cast<float>(slot->listBlock.size()));
    EXPECT_NEAR(mean.x, slot->transform().position().x, 1e-3f) << "slot " << slot->index;
    EXPECT_NEAR(mean.y, slot->transform().position().y, 1e-3f) << "slot " << slot->index;
  }
}

class WindowShapeTest : public ::testing::Test {
 protected:
  WindowShapeTest() : bot_(GameBot::Options{dir_.path(), 7}) {
    bot_.WaitUntilPlayable();
    bot_.Step(60);  // the pieces have grown in and stand still
  }

  ::test::TempFolder dir_;  // outlives the bot
  GameBot bot_;
};

TEST_F(WindowShapeTest, APieceCarriedAcrossAResizeDropsWhereThePointerNowPoints) {
  const json before = bot_.State();
  const GameBot::Move move = *bot_.Choose(GameBot::Strategy::FirstFit);
  const engine::Vector2 from = GameBot::SlotCenter(before, move.slot);
  bot_.Press(from);
  bot_.Step(3);
  bot_.app().Resize(1280, 720);
  bot_.Step();
  const json resized = bot_.State();
  ASSERT_TRUE(resized.at("carried").get<bool>()) << "still carried";
  EXPECT_EQ(resized.at("screen").at("width"), 1280);
  // The target in the new window's pixels: the snapshot maps the board anew.
  const engine::Vector2 target = GameBot::PointerFor(resized, move);
  bot_.Glide(from, target);
  bot_.Step(10);
  bot_.Release(target);
  bot_.Step();
  const json after = bot_.State();
  EXPECT_FALSE(after.at("carried").get<bool>());
  EXPECT_NE(after.at("board").at("cells")[move.row][move.col], -1) << "placed at its target";
}

TEST_F(WindowShapeTest, WaitingPiecesAndTheBoardFollowEveryResize) {
  const struct { int width, height; } windows[] = {{900, 600}, {360, 1000}, {1200, 1920}, {540, 960}};
  for (const auto& w : windows) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    bot_.app().Resize(w.width, w.height);
    bot_.Step();
    ExpectPiecesOnTheirSlots();
    const json s = bot_.State();
    // The board and the rack lie inside the window.
    const engine::Vector2 topRight = GameBot::ScreenOf(s, {7.5f, 7.5f});
    const engine::Vector2 bottomLeft = GameBot::ScreenOf(s, {-0.5f, -0.5f});
    EXPECT_GE(bottomLeft.x, 0);
    EXPECT_LE(topRight.x, static_cast<float>(w.width));
    EXPECT_GE(topRight.y, 0);
    const bool landscape = w.width > w.height;
    for (const json& slot : s.at("rack")) {
      EXPECT_LT(slot.at("center")[1].get<float>(), static_cast<float>(w.height)) << "slot " << slot.at("index");
      if (landscape) {
        EXPECT_GT(slot.at("center")[0].get<float>(), topRight.x) << "beside the board";
      } else {
        EXPECT_GT(slot.at("center")[1].get<float>(), bottomLeft.y) << "below the board";
      }
    }
  }
}

}  // namespace
}  // namespace octile::play
