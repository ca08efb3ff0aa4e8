/*
 * Starts an app, registers a scene that creates one ColorControl, loads it and asks for sprites by
 * index. The first app runs headless on the real assets and finds the block sheet. The second
 * leaves video and assets at their defaults, and each index tried gives null.
 */
#include "game/board/ColorControl.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

TEST(ColorControl, LoadsTheBlockSheetWhenCreated) {
  ::test::TempFolder dir;
  engine::AppConfig config;
  config.video = engine::VideoMode::Headless;
  config.assetDir = OCTILE_ASSET_DIR;
  config.dataDir = dir.path();
  config.audio = false;
  engine::App app(config);
  ASSERT_TRUE(app.ok()) << app.startError();
  ColorControl* colors = nullptr;
  app.scenes().Register(
      "Sprites", [&](engine::Scene& s) { colors = s.CreateObject("ColorControl")->AddComponent<ColorControl>(); });
  app.scenes().Load("Sprites");

  const auto& sheet = app.graphics()->LoadSprites("sprites/BlockAlias");
  ASSERT_EQ(colors->preloadSprite.size(), sheet.size());
  ASSERT_GE(sheet.size(), 7u) << "six colours and the grey block";
  // Addresses are compared, so GetSpriteData must point into the very sheet LoadSprites hands out,
  // not at an equal copy.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(colors->GetSpriteData(i), &sheet[i]);
  EXPECT_EQ(sheet[0].rect().w, sheet[6].rect().w) << "one tile size for every block";
}

// Without a renderer (a logic-only run) the sheet is empty: blocks draw nothing, nothing reads past it.
TEST(ColorControl, AnIndexTheSheetLacksGivesNoSprite) {
  ::test::TempFolder dir;
  engine::AppConfig config;
  config.dataDir = dir.path();
  engine::App app(config);
  ColorControl* colors = nullptr;
  app.scenes().Register(
      "Sprites", [&](engine::Scene& s) { colors = s.CreateObject("ColorControl")->AddComponent<ColorControl>(); });
  app.scenes().Load("Sprites");
  // -1 and 1000 lie outside the sheet in either run; 0 and kGraySprite are good indexes once the
  // sheet is loaded, so here it is the empty sheet that makes them null.
  for (int index : {-1, 0, ColorControl::kGraySprite, 1000}) EXPECT_EQ(colors->GetSpriteData(index), nullptr) << index;
}

}  // namespace
}  // namespace octile
