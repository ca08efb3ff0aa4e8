/*
 * Builds on the board scene by hanging the scoring side on it by hand: HUD, panels, popups,
 * bursts, sounds and rack, wired together through the canvas and the registry. BuildScoring has to
 * run first, since the other helpers reach through the pointers it fills. Tests then put blocks or
 * pieces in with Place and Deal, advance time with StepFor and read the outcome from the labels,
 * the cell table and the captured log.
 */
#include "game/ScoringSceneFixture.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/audio/MainAudio.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/effects/ParticleManager.h"
#include "game/effects/ParticlePlayer.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/ui/InGameScript.h"
#include "game/ui/LostScript.h"
#include "game/ui/PauseScript.h"
#include "game/ui/ScoreCtr.h"

namespace octile {

// The listener holds `this`, so it must not outlive the fixture; the destructor takes it away
// again.
ScoringSceneFixture::ScoringSceneFixture() {
  engine::Log::SetListener([this](std::string_view line) { logLines.emplace_back(line); });
}

// Runs before logLines and the base's App are destroyed, so a line logged while the App shuts down
// can't be appended to a dead vector.
ScoringSceneFixture::~ScoringSceneFixture() { engine::Log::SetListener({}); }

// The callback runs once the core objects exist, which is why it can use the registry and the
// block sprites, and before the scene starts, so components find their fields already set.
// Preloading and the HUD reset come after Build because they need a started scene.
void ScoringSceneFixture::BuildScoring() {
  Build([this](engine::Scene& s) {
    engine::GameObject* ui = s.CreateObject("UI");
    canvas = ui->AddComponent<MainCanvas>();
    canvas->SetEnabled(false);  // no start-up sequence: the tests drive the game

    engine::GameObject* hudObj = s.CreateObject("InGame", ui);
    hud = hudObj->AddComponent<InGameScript>();
    hud->group = hudObj->AddComponent<engine::ui::CanvasGroup>();
    scoreLabel = s.CreateObject("Score", hudObj)->AddComponent<engine::ui::Text>();
    bestLabel = s.CreateObject("Best", hudObj)->AddComponent<engine::ui::Text>();
    hud->scoreTxt = scoreLabel;
    hud->bestTxt = bestLabel;
    canvas->inGameScript = hud;

    engine::GameObject* lostObj = s.CreateObject("Lost", ui);
    lost = lostObj->AddComponent<LostScript>();
    lost->group = lostObj->AddComponent<engine::ui::CanvasGroup>();
    canvas->lostScript = lost;

    engine::GameObject* pauseObj = s.CreateObject("Pause", ui);
    auto* pause = pauseObj->AddComponent<PauseScript>();
    pause->group = pauseObj->AddComponent<engine::ui::CanvasGroup>();
    pauseObj->SetActive(false);
    canvas->pauseScript = pause;

    engine::GameObject* scoreTemplate = s.CreateTemplate("ScorePopup");
    s.CreateObject("Text", scoreTemplate)->AddComponent<engine::TextMesh>();
    engine::GameObject* imageTemplate = s.CreateTemplate("Praise");
    imageTemplate->AddComponent<engine::SpriteRenderer>();
    popups = s.CreateObject("Popups")->AddComponent<ScoreCtr>();
    popups->scoreTemplate = scoreTemplate;
    popups->imageTemplate = imageTemplate;
    popups->mat = std::make_shared<engine::Material>();
    popups->startColor = {1, 0.9f, 0.2f, 1};
    popups->endColor = {1, 0.9f, 0.2f, 0};
    popups->good = BlockSprite(3);
    popups->exellent = BlockSprite(4);
    popups->perfect = BlockSprite(5);
    // The three ranges are nested: 2.5 to 4.5 lies inside 2 to 5, which lies inside 1.5 to 5.5.
    popups->minGood = 1.5f, popups->maxGood = 5.5f;
    popups->minExcelent = 2.0f, popups->maxExcelent = 5.0f;
    popups->minPerfect = 2.5f, popups->maxPerfect = 4.5f;
    registry->scoreCtr = popups;

    engine::GameObject* effects = s.CreateObject("Particles");
    particles = effects->AddComponent<ParticleManager>();
    for (int i = 0; i < 6; ++i)
      particles->hitTemplates.push_back(s.CreateTemplate("Burst" + std::to_string(i))->AddComponent<ParticlePlayer>());

    audio = s.CreateObject("Audio")->AddComponent<MainAudio>();
    // Pushed in enum order, so entry k belongs to the TypeAudio of value k; the null stands in for
    // real sound data.
    for (int k = 0; k < kTypeAudioCount; ++k) audio->listInputAudio.push_back({static_cast<TypeAudio>(k), nullptr, 1});

    engine::GameObject* rackObj = s.CreateObject("Rack");
    rack = rackObj->AddComponent<NextViewerControl>();
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* slotObj = s.CreateObject("Slot" + std::to_string(k), rackObj);
      // Slots sit at x = 1, 3.5 and 6, centred under columns 0 to 7 (middle 3.5) and below row 0.
      slotObj->transform().SetPosition({1.0f + 2.5f * static_cast<float>(k), -2.5f, 0});
      slots[k] = slotObj->AddComponent<NextViewer>();
      // The slot's own index and its place in listView must agree with k, as Deal picks slots by
      // the same number.
      slots[k]->index = k;
      rack->listView[k] = slots[k];
    }
    registry->nextViewerCtr = rack;
  });
  rack->Preload(factory->LargestPiece());
  popups->Preload();
  hud->Reset();
}

void ScoringSceneFixture::StepFor(int frames, float dt) {
  for (int i = 0; i < frames; ++i) app->Step(dt);
}

// The column gives x and the row gives y: cell (2, 5) with a lift of 0.25 starts at (5, 2.25).
// Cells must be on the board and free, because the table entry is simply overwritten. The cubes
// come back in the order of `cells`.
std::vector<CubeUnit*> ScoringSceneFixture::Place(std::initializer_list<std::pair<int, int>> cells, int color,
                                                  float lift) {
  std::vector<CubeUnit*> placed;
  for (auto [r, c] : cells) {
    CubeUnit* cube = factory->CreateABlockNew({static_cast<float>(c), static_cast<float>(r) + lift}, 1, color);
    cube->row = r;
    cube->col = c;
    grid->grid[r][c] = cube;
    placed.push_back(cube);
  }
  return placed;
}

// The piece is made at the slot's current position and scale, so it needs no move or resize when
// the slot takes it over.
void ScoringSceneFixture::Deal(int k, Types type, int turns) {
  const engine::Vector3 at = slots[k]->transform().position();
  slots[k]->SetPattem(factory->Create(type, {at.x, at.y}, slots[k]->scale), type, turns);
}

std::string ScoringSceneFixture::ScoreLabel() const { return scoreLabel->text(); }

std::string ScoringSceneFixture::BestLabel() const { return bestLabel->text(); }

// Counts table entries, not blocks in the scene: a cube that has left the table no longer counts,
// even if it is still being animated.
std::size_t ScoringSceneFixture::Occupied() const {
  std::size_t n = 0;
  for (const auto& line : grid->grid)
    for (const CubeUnit* cell : line) n += cell != nullptr;
  return n;
}

}  // namespace octile
