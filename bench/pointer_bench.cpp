// The pointer's dispatch once a frame over a scene the size of the game's (a thousand drawn
// objects, three colliders, a canvas of a hundred images), with the pointer still: over bare
// world (no collider under it: the frame is skipped), over a collider (the objects and the
// canvases are walked) and over a collider behind the UI.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/App.h"
#include "engine/app/PointerDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kImages = 100;

// 540 x 960 with a camera of half-height 5 at the origin: 96 px a world unit, world (0, 0) at
// the screen's centre.
void Build(engine::Scene& s) {
  engine::GameObject* cam = s.CreateObject("Camera");
  cam->transform().SetLocalPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(5);
  engine::GameObject* pool = s.CreateObject("Pool");
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* obj = s.CreateObject("Cell", pool);
    obj->transform().SetLocalPosition({static_cast<float>(i % 8), static_cast<float>(i / 8 % 8), 0});
    obj->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(i % 6);
  }
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* slot = s.CreateObject("Slot");
    slot->transform().SetLocalPosition({-2.0f + 2.0f * static_cast<float>(k), -3.5f, 0});
    slot->AddComponent<engine::BoxCollider2D>()->SetSize({1.8f, 1.8f});
  }
  engine::GameObject* canvasObj = s.CreateObject("Canvas");
  canvasObj->AddComponent<engine::ui::CanvasScaler>();
  canvasObj->AddComponent<engine::ui::Canvas>();
  for (int i = 0; i < kImages; ++i) {
    auto* rt = s.CreateObject("Image", canvasObj)->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchoredPosition({-200.0f + 4.0f * static_cast<float>(i), 400});  // along the top
    rt->SetSizeDelta({40, 40});
    rt->gameObject().AddComponent<engine::ui::Image>();
  }
  // Over the right slot only.
  auto* cover = s.CreateObject("Cover", canvasObj)->AddComponent<engine::ui::RectTransform>();
  cover->SetAnchoredPosition({192, -336});
  cover->SetSizeDelta({120, 120});
  cover->gameObject().AddComponent<engine::ui::Image>();
}

void BM_DispatchStillPointer(benchmark::State& state) {
  const test::TempFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    engine::AppConfig config;
    config.dataDir = folder.path();
    engine::App app(config);
    app.scenes().Register("Bench", Build);
    app.scenes().Load("Bench");
    // Screen pixels: bare world above the board, the left slot, the right slot under the cover.
    const engine::Vector2 points[] = {{270, 100}, {78, 816}, {462, 816}};
    engine::Input::FeedPointerMove(points[state.range(0)]);
    app.Step(1.0f / 60);  // the move is taken; no press edge from here on
    engine::PointerDispatcher dispatcher;
    for (auto _ : state) dispatcher.Dispatch(app.scenes().running());
  }
}
BENCHMARK(BM_DispatchStillPointer)->ArgName("over")->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
