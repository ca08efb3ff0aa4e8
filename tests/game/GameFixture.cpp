/*
 * Completes the scoring scene into a playable one and turns board and slot positions into pointer
 * gestures. BuildGame comes first, since the gestures need the camera, the slots and the drag
 * object it sets up. PointerTo, Press and Release only queue a callback; the frame-start hook runs
 * the queue, so nothing happens until the next Step. DragTo and Drop do their own stepping and
 * build on these three.
 */
#include "game/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/app/SceneKit.h"
#include "game/app/SceneTuning.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/board/GroundView.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"

namespace octile {

namespace {
// Parsing throws if the file is missing or malformed, so a test cannot go on with empty data.
nlohmann::json ReadData(const std::string& name) {
  std::ifstream in(std::string(OCTILE_ASSET_DIR) + "/data/" + name + ".json");
  return nlohmann::json::parse(in);
}

// Reads x and y by name and ignores other keys, so the camera entry can be passed whole although
// it also holds its size.
engine::Vector2 XY(const nlohmann::json& j) { return {j.at("x"), j.at("y")}; }
}  // namespace

GameFixture::GameFixture() : rackData(ReadData("rack")) {
  // Filled before a scene is built, because Build hands the table to the piece factory.
  table = ReadData("pieces").get<PattemTableObj>();
  // Input fed before a frame would be cleared as the frame opens: it goes in at its start.
  app->SetFrameStartHook([this] {
    for (auto& feed : input_) feed();
    input_.clear();
  });
}

GameFixture::~GameFixture() = default;

void GameFixture::BuildGame() {
  BuildScoring();
  engine::Scene& s = *scene;
  const nlohmann::json layout = ReadData("scene");

  camera = kit::Camera(s, XY(layout.at("camera")), layout.at("camera").at("orthographicSize"), engine::Color::Black())
               ->GetComponent<engine::Camera>();

  // The rack area carries the slots, as the screen fitter moves it.
  rack->transform().SetPosition({XY(layout.at("screen").at("bottom")).x, XY(layout.at("screen").at("bottom")).y, 0});
  const nlohmann::json& slot = rackData.at("slot");
  for (int k = 0; k < NextViewerControl::kSlots; ++k) {
    // Throws if the rack data lists fewer places than there are slots.
    const engine::Vector2 at = XY(rackData.at("slots").at(k));
    slots[k]->transform().SetLocalPosition({at.x, at.y, 0});
    TuneSlot(*slots[k], slot);
    slots[k]->gameObject().AddComponent<engine::BoxCollider2D>()->SetSize(
        {slot.at("colliderSize").at(0), slot.at("colliderSize").at(1)});
  }

  // Woken together once every reference is set, as a built scene would be.
  engine::GameObject* play = s.CreateObject("Play");
  // Objects created under an inactive parent do not wake yet, so the components below can be given
  // their references one by one.
  play->SetActive(false);
  engine::GameObject* ghostTemplate = s.CreateTemplate("Ghost");
  ghostTemplate->AddComponent<engine::SpriteRenderer>();
  ghost = s.CreateObject("GroundView", play)->AddComponent<GroundView>();
  ghost->groundTemplate = ghostTemplate;
  ghost->colorCtr = colors;
  engine::GameObject* hintTemplate = s.CreateTemplate("Hint");
  hintTemplate->AddComponent<engine::SpriteRenderer>();
  hints = s.CreateObject("ShowHelpCtr", play)->AddComponent<ShowHelpCtr>();
  hints->groundTemplate = hintTemplate;

  const nlohmann::json& carry = rackData.at("drag");
  drag = s.CreateObject("PlaneView", play)->AddComponent<PlaneView>();
  drag->camera = camera;
  TuneDrag(*drag, carry);

  // The registry must know all three before Play is switched on, as waking components may look
  // them up there.
  registry->groundView = ghost;
  registry->helpCtr = hints;
  registry->planeViewCrt = drag;
  play->SetActive(true);

  // Set before the step, so that the first frame already runs in this state.
  MainState::SetState(MainState::State::Ingame);
  Step();
}

void GameFixture::PointerTo(engine::Vector2 world) {
  // The point is captured by value because the callback outlives this call. It is converted to
  // pixels only when the frame opens, with the camera as it stands then.
  input_.push_back([this, world] {
    const engine::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
    engine::Input::FeedPointerMove({p.x, p.y});
  });
}

void GameFixture::Press(engine::Vector2 world) {
  input_.push_back([this, world] {
    const engine::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
    engine::Input::FeedPress({p.x, p.y});
  });
}

void GameFixture::Release(engine::Vector2 world) {
  input_.push_back([this, world] {
    const engine::Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
    engine::Input::FeedRelease({p.x, p.y});
  });
}

engine::Vector2 GameFixture::DragTo(int k, int row, int col) {
  Press(SlotPos(k));
  Step();
  // The copy must have finished growing: the offset measured below changes while its cells are
  // still spreading.
  Step(FramesFor(drag->duration));
  // The first cell's offset from the pointer, as the grown copy is held.
  const engine::Vector3 anchor = PositionOf(drag->listBlock.front());
  const engine::Vector2 offset{anchor.x - SlotPos(k).x, anchor.y - SlotPos(k).y};
  // Board cell (row, col) stands at world (col, row). With the first cell held at (-0.5, 2) from
  // the pointer, row 4 and column 3 need the pointer at (3, 4) - (-0.5, 2) = (3.5, 2).
  const engine::Vector2 pointer = engine::Vector2{static_cast<float>(col), static_cast<float>(row)} - offset;
  PointerTo(pointer);
  // The move is only queued until a frame runs; the pointer stays pressed afterwards.
  Step();
  return pointer;
}

engine::Vector2 GameFixture::Drop(int k, int row, int col) {
  const engine::Vector2 pointer = DragTo(k, row, col);
  Release(pointer);
  Step();
  return pointer;
}

// Rounds up to whole frames: a time of 2.5 frames gives 3 + 1 = 4, and zero gives 1.
int GameFixture::FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)) + 1; }

void GameFixture::ShowPiece(int k, Types type, int turns) {
  Deal(k, type, turns);
  slots[k]->state = NextViewer::State::Show;
  Step(FramesFor(slots[k]->duration));
}

// Meant for an empty board, as Occupy does not look at what a cell held. Pairs outside the board
// match nothing.
void GameFixture::FillBoardExcept(const std::vector<std::pair<int, int>>& free) {
  for (int r = 0; r < grid->numberRow; ++r)
    for (int c = 0; c < grid->numberCol; ++c)
      if (std::find(free.begin(), free.end(), std::pair{r, c}) == free.end()) Occupy(r, c);
}

engine::Vector2 GameFixture::SlotPos(int k) const {
  const engine::Vector3 p = slots[k]->transform().position();
  return {p.x, p.y};
}

engine::Vector3 GameFixture::PositionOf(const CubeUnit* cell) const { return cell->transform().position(); }

}  // namespace octile
