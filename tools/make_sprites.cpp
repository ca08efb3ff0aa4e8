// Generates the game's sprites (board, HUD, game-over panel, loading screen, effects) into
// assets/sprites/ as PNG + JSON sheets. Deterministic: pure geometry and the bundled fonts.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "art/BoardArt.h"
#include "art/EffectArt.h"
#include "common/SpriteSheet.h"

namespace {

using tools::Image;
using tools::SheetSprite;
using tools::SpriteSheet;

constexpr double kBoardPpu = tools::kTile;
// The board's background tiles are drawn at a local scale of 0.63; at this density they
// then cover 0.945 of a cell.
constexpr double kSlotPpu = tools::kTile / 1.5;
// Screen-space art is authored at its size on a 1080 x 1920 screen.
constexpr double kUiPpu = 100;

const std::string kFontDir = OCTILE_ASSET_DIR "/fonts";

struct SheetJob {
  std::string name;
  double pixelsPerUnit;
  std::function<std::vector<SheetSprite>()> draw;
};

std::vector<SheetSprite> One(std::string name, Image image) {
  std::vector<SheetSprite> sprites;
  sprites.push_back({std::move(name), std::move(image)});
  return sprites;
}

std::vector<SheetJob> Sheets() {
  using namespace tools;
  return {
      {"BlockAlias", kBoardPpu,
       [] {
         std::vector<SheetSprite> blocks;
         int index = 0;
         for (const Rgba& colour : BlockColours()) {
           blocks.push_back({"block" + std::to_string(index++), DrawBlock(colour)});
         }
         return blocks;
       }},
      {"block", kBoardPpu, [] { return One("block", DrawNeutralBlock()); }},
      {"tile", kSlotPpu, [] { return One("tile", DrawSlot()); }},
      {"ghost", kBoardPpu, [] { return One("ghost", DrawGhost()); }},
      {"hint", kBoardPpu, [] { return One("hint", DrawHint()); }},
      {"board_frame", kBoardPpu,
       [] {
         std::vector<SheetSprite> frame;
         frame.push_back({"board_frame", DrawBoardFrame(),
                          std::array{kFrameBorder, kFrameBorder, kFrameBorder, kFrameBorder}});
         return frame;
       }},
      {"particle", kBoardPpu, [] { return One("particle", DrawParticle()); }},
      {"praise_good", kBoardPpu, [] { return One("praise_good", DrawPraise(Praise::Good, kFontDir)); }},
      {"praise_excellent", kBoardPpu,
       [] { return One("praise_excellent", DrawPraise(Praise::Excellent, kFontDir)); }},
      {"praise_perfect", kBoardPpu,
       [] { return One("praise_perfect", DrawPraise(Praise::Perfect, kFontDir)); }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: make_sprites [ASSET_DIR]  (default %s)\n", OCTILE_ASSET_DIR);
    return 2;
  }
  const std::string dir = std::string(argc == 2 ? argv[1] : OCTILE_ASSET_DIR) + "/sprites";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "make_sprites: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 2;
  }
  for (const SheetJob& job : Sheets()) {
    std::vector<SheetSprite> sprites;
    try {
      sprites = job.draw();
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "make_sprites: %s: %s\n", job.name.c_str(), e.what());
      return 2;
    }
    // A sheet's tile is the width of its first sprite.
    SpriteSheet sheet(sprites.front().image.Width(), job.pixelsPerUnit);
    for (const SheetSprite& sprite : sprites) sheet.Add(sprite);
    std::string error;
    if (!sheet.Write(dir, job.name, error)) {
      std::fprintf(stderr, "make_sprites: %s\n", error.c_str());
      return 2;
    }
  }
  std::printf("wrote sprites to %s\n", dir.c_str());
  return 0;
}
