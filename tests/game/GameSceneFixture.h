// A game scene built by hand for the board and piece tests: the registry, stand-in block
// sprites (no renderer needed), the factory with its block template, the board.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/rules/PattemTableObj.h"
#include "support/TempFolder.h"

namespace octile {

class ColorControl;
class CubeUnit;
class Grid;
class MainObjControl;
class PattemCreater;
class ScreenCtr;

class GameSceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  GameSceneFixture();
  ~GameSceneFixture() override;

  // Builds and starts the scene; `extra` adds objects after the core ones, before it starts.
  void Build(const std::function<void(engine::Scene&)>& extra = {});
  void Step(int frames = 1);

  // Loose cells from the pool with the given (indexRow, indexCol), the first one the anchor.
  std::vector<CubeUnit*> Piece(std::initializer_list<std::pair<int, int>> offsets);
  // A block on board cell (r, c).
  CubeUnit* Occupy(int r, int c);
  const engine::Sprite* BlockSprite(int index) const { return &sprites[index]; }

  // Set before Build.
  PattemTableObj table;

  ::test::TempFolder dataDir;  // outlives the App
  std::unique_ptr<engine::App> app;
  std::vector<engine::Sprite> sprites;
  engine::Scene* scene = nullptr;
  engine::GameObject* cubeTemplate = nullptr;
  MainObjControl* registry = nullptr;
  ColorControl* colors = nullptr;
  PattemCreater* factory = nullptr;
  Grid* grid = nullptr;
  ScreenCtr* screen = nullptr;
};

}  // namespace octile
