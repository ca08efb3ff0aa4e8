#include "game/app/StateSnapshot.h"

#include "engine/render/Camera.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"

namespace octile {

namespace {
void FillBoard(nlohmann::json& j, const Grid& grid) {
  nlohmann::json cells = nlohmann::json::array();
  for (int r = 0; r < grid.numberRow; ++r) {
    nlohmann::json row = nlohmann::json::array();
    for (int c = 0; c < grid.numberCol; ++c) {
      const CubeUnit* cube = grid.grid.empty() ? nullptr : grid.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      row.push_back(!cube ? -1 : cube->ID == 10 ? 6 : cube->cubeColor);
    }
    cells.push_back(std::move(row));
  }
  nlohmann::json board = {{"rows", grid.numberRow}, {"cols", grid.numberCol}, {"cells", std::move(cells)}};
  if (const engine::Camera* cam = engine::Camera::main()) {
    const engine::Vector3 origin = cam->WorldToScreenPoint({0, 0, 0});
    const engine::Vector3 step = cam->WorldToScreenPoint({1, 1, 0});
    board["cellCenter"] = {{"x0", origin.x}, {"y0", origin.y}, {"dx", step.x - origin.x}, {"dy", step.y - origin.y}};
  }
  j["board"] = std::move(board);
}
}  // namespace

void FillStateSnapshot(nlohmann::json& j) {
  j["state"] = MainState::Name(MainState::state);
  j["typePlay"] = MainState::Name(MainState::typePlay);
  const MainObjControl* reg = MainObjControl::Instant();
  if (!reg) return;
  if (reg->grid) FillBoard(j, *reg->grid);
}

}  // namespace octile
