// Generates the game's sprites (board, HUD, game-over panel, loading screen, effects) into
// assets/sprites/ as PNG + JSON sheets. Deterministic: pure geometry and the bundled fonts.
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "art/BoardArt.h"
#include "art/ButtonArt.h"
#include "art/EffectArt.h"
#include "art/HudArt.h"
#include "art/LoadingArt.h"
#include "art/MarkArt.h"
#include "art/PanelArt.h"
#include "art/SelectArt.h"
#include "art/ServiceArt.h"
#include "common/SpriteSheet.h"

namespace {

using tools::Image;
using tools::SheetSprite;
using tools::SpriteSheet;

// World-space art (board, praise, popups, particles, the tutorial's hand): a cell is one
// world unit and 116 px.
constexpr double kBoardPpu = tools::kTile;
// The board's background tiles are drawn at a local scale of 0.63; at this density they
// then cover 0.945 of a cell.
constexpr double kSlotPpu = tools::kTile / 1.5;
// Screen-space art is authored at its size on a 1080 x 1920 screen.
constexpr double kUiPpu = 100;

// Lettering always uses the source tree's fonts, whichever folder the sprites go to.
const std::string kFontDir = OCTILE_ASSET_DIR "/fonts";

// One sheet to generate. The table built by Sheets() holds these as plain data, and main turns
// each into a SpriteSheet and writes it, so adding a sheet means adding an entry there and leaving
// main alone.
struct SheetJob {
  // Becomes the base name of both output files, so it has to be unique in the table: two jobs
  // sharing a name would target the same PNG and JSON. It also labels the message when drawing
  // throws.
  std::string name;
  // Density for the whole sheet, shared by its sprites. An image 116 px wide covers one unit at
  // kBoardPpu and 1.16 units at kUiPpu.
  double pixelsPerUnit;
  // Deferred so that building the table draws nothing; main calls it when the sheet's turn comes.
  // It must return at least one sprite, because main reads the width of the first without checking
  // for an empty vector.
  std::function<std::vector<SheetSprite>()> draw;
};

// Wraps a single image as the vector a job has to return. The sprite is pushed rather than given
// in a braced vector initialiser, since initialiser list elements are const and the image would be
// copied instead of moved. The pivot is not set, so it stays empty and the default centre applies.
std::vector<SheetSprite> One(std::string name, Image image, std::optional<std::array<int, 4>> border = std::nullopt) {
  std::vector<SheetSprite> sprites;
  sprites.push_back({std::move(name), std::move(image), border});
  return sprites;
}

// The same inset for all four sides, so the left, top, right, bottom order doesn't matter here.
// Even(12) gives {12, 12, 12, 12}.
std::array<int, 4> Even(int border) { return {border, border, border, border}; }

// The table of sheets, in the order main writes them. Each sheet stands alone, so the order
// affects only which ones already exist on disk if a later one fails.
std::vector<SheetJob> Sheets() {
  using namespace tools;
  // The lambdas capture nothing: the constants and kFontDir they use live at namespace scope, so a
  // job stays valid after this function returns. Borders come from the same constants or layouts
  // as the art, which keeps the slicing in step when a drawing changes.
  return {
      {"BlockAlias", kBoardPpu,
       [] {
         std::vector<SheetSprite> blocks;
         // Names follow palette order from zero: block0, block1 and so on. Reordering the palette
         // therefore changes which colour a name stands for.
         int index = 0;
         for (const Rgba& colour : BlockColours()) {
           blocks.push_back({"block" + std::to_string(index++), DrawBlock(colour)});
         }
         return blocks;
       }},
      // The same blocks with the colour-blind marks; the grey block stays unmarked.
      {"BlockAliasMarked", kBoardPpu,
       [] {
         std::vector<SheetSprite> blocks;
         const std::span<const Rgba> colours = BlockColours();
         // Uses the same names and order as the unmarked sheet, so a given index means the same
         // colour in both. Indexes below kPieceColours get a mark, chosen by the index itself; the
         // rest are drawn plain. The cast keeps the comparison between signed integers.
         for (int index = 0; index < static_cast<int>(colours.size()); ++index)
           blocks.push_back({"block" + std::to_string(index), index < kPieceColours
                                                                  ? DrawMarkedBlock(colours[index], index)
                                                                  : DrawBlock(colours[index])});
         return blocks;
       }},
      {"block", kBoardPpu, [] { return One("block", DrawNeutralBlock()); }},
      {"tile", kSlotPpu, [] { return One("tile", DrawSlot()); }},
      {"ghost", kBoardPpu, [] { return One("ghost", DrawGhost()); }},
      {"hint", kBoardPpu, [] { return One("hint", DrawHint()); }},
      {"board_frame", kBoardPpu, [] { return One("board_frame", DrawBoardFrame(), Even(kFrameBorder)); }},
      {"particle", kBoardPpu, [] { return One("particle", DrawParticle()); }},
      {"cover", kUiPpu, [] { return One("cover", DrawCover()); }},
      {"bar_back", kUiPpu, [] { return One("bar_back", DrawBarBack(), Even(kBarBackBorder)); }},
      {"bar_fill", kUiPpu, [] { return One("bar_fill", DrawBarFill(), Even(kBarFillBorder)); }},
      {"logo", kUiPpu, [] { return One("logo", DrawLogo(kFontDir)); }},
      {"top_bar", kUiPpu, [] { return One("top_bar", DrawTopBar(kTopBar16x9), kTopBar16x9.border); }},
      {"top_bar_16x10", kUiPpu, [] { return One("top_bar_16x10", DrawTopBar(kTopBar16x10), kTopBar16x10.border); }},
      {"top_bar_3x4", kUiPpu, [] { return One("top_bar_3x4", DrawTopBar(kTopBar3x4), kTopBar3x4.border); }},
      {"icon_cup", kUiPpu, [] { return One("icon_cup", DrawCup()); }},
      {"icon_crown", kUiPpu, [] { return One("icon_crown", DrawCrown()); }},
      {"panel_center", kUiPpu, [] { return One("panel_center", DrawCentrePanel(), Even(kPanelBorder)); }},
      {"box_score", kUiPpu, [] { return One("box_score", DrawScoreBox(), Even(kBoxBorder)); }},
      {"box_best", kUiPpu, [] { return One("box_best", DrawBestBox(), Even(kBoxBorder)); }},
      {"new_best", kUiPpu, [] { return One("new_best", DrawNewBest(kFontDir)); }},
      {"title_game_over", kUiPpu, [] { return One("title_game_over", DrawGameOverTitle(kFontDir)); }},
      {"btn_pause", kUiPpu, [] { return One("btn_pause", DrawPauseButton()); }},
      {"btn_try_again", kUiPpu, [] { return One("btn_try_again", DrawTryAgainButton()); }},
      {"btn_home", kUiPpu, [] { return One("btn_home", DrawHomeButton()); }},
      {"btn_rate", kUiPpu, [] { return One("btn_rate", DrawRateButton()); }},
      {"btn_leaderboard", kUiPpu, [] { return One("btn_leaderboard", DrawLeaderboardButton()); }},
      {"btn_resume", kUiPpu, [] { return One("btn_resume", DrawResumeButton()); }},
      {"btn_restart", kUiPpu, [] { return One("btn_restart", DrawRestartButton()); }},
      {"btn_quit", kUiPpu, [] { return One("btn_quit", DrawQuitButton()); }},
      {"btn_sound_on", kUiPpu, [] { return One("btn_sound_on", DrawSoundButton(true)); }},
      {"btn_sound_off", kUiPpu, [] { return One("btn_sound_off", DrawSoundButton(false)); }},
      {"btn_music_on", kUiPpu, [] { return One("btn_music_on", DrawMusicButton(true)); }},
      {"btn_music_off", kUiPpu, [] { return One("btn_music_off", DrawMusicButton(false)); }},
      {"btn_marks_on", kUiPpu, [] { return One("btn_marks_on", DrawMarksButton(true)); }},
      {"btn_marks_off", kUiPpu, [] { return One("btn_marks_off", DrawMarksButton(false)); }},
      {"btn_more", kUiPpu, [] { return One("btn_more", DrawMoreButton()); }},
      {"title_paused", kUiPpu, [] { return One("title_paused", DrawPausedTitle(kFontDir)); }},
      {"shards", kBoardPpu,
       [] {
         std::vector<SheetSprite> shards;
         // Stops at kPieceColours, so colours past the piece colours get no shard. shard0 takes
         // the colour of block0, and so on. The palette must hold at least kPieceColours entries,
         // as the indexing is unchecked.
         for (int i = 0; i < kPieceColours; ++i) {
           shards.push_back({"shard" + std::to_string(i), DrawShard(BlockColours()[i])});
         }
         return shards;
       }},
      {"ad_card", kUiPpu, [] { return One("ad_card", DrawAdCard(), Even(kAdCardBorder)); }},
      {"ad_banner", kUiPpu, [] { return One("ad_banner", DrawAdBanner(), Even(kAdBannerBorder)); }},
      {"level_entry", kUiPpu, [] { return One("level_entry", DrawLevelEntry()); }},
      {"level_lock", kUiPpu, [] { return One("level_lock", DrawLevelLock()); }},
      {"level_star", kUiPpu, [] { return One("level_star", DrawLevelStar()); }},
      {"level_star_slot", kUiPpu, [] { return One("level_star_slot", DrawStarSlot()); }},
      {"rays", kUiPpu, [] { return One("rays", DrawRays()); }},
      {"halo", kUiPpu, [] { return One("halo", DrawHalo()); }},
      {"spinner", kUiPpu, [] { return One("spinner", DrawSpinner()); }},
      {"popup_glow", kBoardPpu, [] { return One("popup_glow", DrawPopupGlow()); }},
      {"finger", kBoardPpu,
       [] {
         const FingerTipPivot tip = FingerTip();
         std::vector<SheetSprite> finger;
         // The explicit nullopt fills the border slot so that the array lands in the pivot. The
         // pivot depends on where the tip lies in the drawn image, so FingerTip() and DrawFinger()
         // have to change together.
         finger.push_back({"finger", DrawFinger(), std::nullopt, std::array{tip.x, tip.y}});
         return finger;
       }},
      {"praise_good", kBoardPpu, [] { return One("praise_good", DrawPraise(Praise::Good, kFontDir)); }},
      {"praise_excellent", kBoardPpu, [] { return One("praise_excellent", DrawPraise(Praise::Excellent, kFontDir)); }},
      {"praise_perfect", kBoardPpu, [] { return One("praise_perfect", DrawPraise(Praise::Perfect, kFontDir)); }},
  };
}

}  // namespace

// Exits with 0 once all sheets are written and 2 on a reported failure. It stops at the first
// failure, leaving the sheets written before it in place.
int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: make_sprites [ASSET_DIR]  (default %s)\n", OCTILE_ASSET_DIR);
    return 2;
  }
  // With the argument "out" the sheets go to out/sprites.
  const std::string dir = std::string(argc == 2 ? argv[1] : OCTILE_ASSET_DIR) + "/sprites";
  std::error_code ec;
  // This overload reports failure through ec instead of throwing. The return value is no test of
  // success, since it is also false when the directory already exists.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "make_sprites: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 2;
  }
  for (const SheetJob& job : Sheets()) {
    // Declared outside the try block because the sprites are still needed after it.
    std::vector<SheetSprite> sprites;
    try {
      sprites = job.draw();
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "make_sprites: %s: %s\n", job.name.c_str(), e.what());
      return 2;
    }
    // A sheet's tile is the width of its first sprite.
    SpriteSheet sheet(sprites.front().image.Width(), job.pixelsPerUnit);
    // The images are moved out here, so the first sprite's width has to be read before this loop.
    for (SheetSprite& sprite : sprites) sheet.Add(std::move(sprite));
    std::string error;
    // Write supplies the whole reason in error, so the message below adds only the program's name.
    if (!sheet.Write(dir, job.name, error)) {
      std::fprintf(stderr, "make_sprites: %s\n", error.c_str());
      return 2;
    }
  }
  std::printf("wrote sprites to %s\n", dir.c_str());
  return 0;
}
