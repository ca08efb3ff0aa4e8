/*
 * Sets up an app with the smallest scene the board and piece code can run in, and makes cubes for
 * it. The constructor prepares the app and sprites, Build then creates and wires the scene, and
 * only after that can Piece and Occupy be used, since both go through the factory.
 */
#include "game/GameSceneFixture.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/app/GameState.h"
#include "game/app/MainObjControl.h"
#include "game/board/ColorControl.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/pieces/PattemCreater.h"

namespace octile {

GameSceneFixture::GameSceneFixture() {
  ResetGameState();
  engine::AppConfig config;
  config.dataDir = dataDir.path();
  // A fixed seed keeps random choices the same from run to run.
  config.seed = 7;
  app = std::make_unique<engine::App>(config);
  // Build hands out pointers to these sprites, so the vector must not grow after that.
  sprites.reserve(7);
  for (int i = 0; i < 7; ++i)
    sprites.emplace_back(nullptr, engine::IntRect{i * 116, 0, 116, 116}, engine::Vector2{0.5f, 0.5f}, 116.0f,
                         "BlockAlias_" + std::to_string(i));
}

GameSceneFixture::~GameSceneFixture() {
  // The app goes first, while the sprites its scene points to still exist.
  app.reset();
  ResetGameState();
}

void GameSceneFixture::Build(const std::function<void(engine::Scene&)>& extra) {
  app->scenes().Register("Test", [this, extra](engine::Scene& s) {
    cubeTemplate = s.CreateTemplate("Block");
    auto* render = cubeTemplate->AddComponent<engine::SpriteRenderer>();
    cubeTemplate->AddComponent<CubeUnit>()->render = render;

    engine::GameObject* root = s.CreateObject("Registry");
    colors = root->AddComponent<ColorControl>();
    // Taken by reference: the address must be that of the stored sprite, not of a loop copy.
    for (const engine::Sprite& sprite : sprites) colors->preloadSprite.push_back(&sprite);
    factory = root->AddComponent<PattemCreater>();
    factory->colorCtr = colors;
    factory->cubeTemplate = cubeTemplate;
    factory->pattemDataSave = table;
    grid = root->AddComponent<Grid>();
    screen = root->AddComponent<ScreenCtr>();
    registry = root->AddComponent<MainObjControl>();
    registry->colorControl = colors;
    registry->pattemCreater = factory;
    registry->grid = grid;
    registry->screenCtr = screen;
    // Runs last, so it can rely on the registry and the fixture's pointers; an empty function is
    // skipped.
    if (extra) extra(s);
  });
  scene = &app->scenes().Load("Test");
  // The builder sets grid during Load, so this cannot come earlier.
  grid->Preload();
}

void GameSceneFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Step(kFrame);
}

std::vector<CubeUnit*> GameSceneFixture::Piece(std::initializer_list<std::pair<int, int>> offsets) {
  std::vector<CubeUnit*> cells;
  for (auto [r, c] : offsets) {
    // All cells share one position; only their indices give the shape, and none is entered in the
    // grid.
    CubeUnit* cell = factory->CreateABlock({0, 0}, 1);
    cell->indexRow = r;
    cell->indexCol = c;
    cells.push_back(cell);
  }
  return cells;
}

CubeUnit* GameSceneFixture::Occupy(int r, int c) {
  // Columns run along x and rows along y: Occupy(2, 5) puts the cube at (5, 2).
  CubeUnit* cell = factory->CreateABlockNew({static_cast<float>(c), static_cast<float>(r)}, 1, 2);
  cell->row = r;
  cell->col = c;
  // Indices are not checked, so r and c must lie on the board.
  grid->grid[r][c] = cell;
  return cell;
}

}  // namespace octile
