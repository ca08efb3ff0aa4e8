#include "game/app/MainSceneUi.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tap.h"
#include "game/app/SceneKit.h"
#include "game/presentation/FaderControl.h"
#include "game/services/GPGDemo.h"
#include "game/ui/InGameScript.h"
#include "game/ui/LostScript.h"

namespace octile {

namespace {

using engine::Vector2;
using kit::Place;

// Positions below are canvas units from the screen centre (1080 x 1920 reference, y up).
Place Centered(Vector2 centre, Vector2 size) { return {{0.5f, 0.5f}, centre, size}; }

engine::ui::Image* Sliced(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const Place& place,
                          const std::string& sprite) {
  return kit::Image(scene, parent, name, place, sprite);
}

engine::GameObject* Panel(engine::Scene& scene, engine::GameObject* canvas, const std::string& name) {
  engine::GameObject* panel = kit::Stretch(scene, canvas, name);
  panel->AddComponent<engine::ui::CanvasGroup>();
  return panel;
}

engine::GameObject* Button(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                           const Place& place, const std::string& sprite) {
  engine::GameObject* button = &kit::Image(scene, parent, name, place, sprite)->gameObject();
  button->AddComponent<engine::ui::Tap>();
  return button;
}

InGameScript* BuildHud(engine::Scene& scene, engine::GameObject* canvas, const nlohmann::json& d) {
  engine::GameObject* panel = Panel(scene, canvas, "InGame");
  auto* hud = panel->AddComponent<InGameScript>();
  hud->group = panel->GetComponent<engine::ui::CanvasGroup>();
  engine::ui::Image* bar = Sliced(scene, panel, "TopBar", {{0.5f, 1}, {0, -108}, {1040, 200}}, "sprites/top_bar");
  hud->rec = bar->gameObject().GetComponent<engine::ui::RectTransform>();
  hud->cup = &kit::Image(scene, &bar->gameObject(), "Crown", {{0, 0.5f}, {76, 10}, {64, 64}}, "sprites/icon_crown")
                  ->gameObject();
  hud->bestTxt = kit::Label(scene, &bar->gameObject(), "Best", {{0, 0.5f}, {118, 10}, {300, 80}, {0, 0.5f}}, "0",
                            d.at("bestSize"), kit::ParseColor(d.at("bestColor")), engine::TextAnchor::MiddleLeft);
  hud->scoreTxt = kit::Label(scene, &bar->gameObject(), "Score", {{0.5f, 0.5f}, {0, 10}, {500, 120}}, "0",
                             d.at("scoreSize"), kit::ParseColor(d.at("scoreColor")));
  return hud;
}

LostScript* BuildGameOver(engine::Scene& scene, engine::GameObject* canvas, const nlohmann::json& d) {
  engine::GameObject* panel = Panel(scene, canvas, "Lost");
  auto* lost = panel->AddComponent<LostScript>();
  lost->group = panel->GetComponent<engine::ui::CanvasGroup>();

  engine::ui::Image* title = kit::Image(scene, panel, "Top", {{0.5f, 1}, {0, 200}, {744, 165}}, "sprites/title_game_over");
  lost->topRect = title->gameObject().GetComponent<engine::ui::RectTransform>();
  engine::ui::Image* centre = Sliced(scene, panel, "CenterBG", Centered({0, -55}, {964, 1264}), "sprites/panel_center");
  lost->centerBG = &centre->gameObject();
  engine::GameObject* box = &centre->gameObject();

  // Inside the centre panel: positions from its centre.
  kit::Label(scene, box, "ScoreCaption", Centered({0, 515}, {600, 80}), d.at("caption"), d.at("captionSize"),
             kit::ParseColor(d.at("captionColor")));
  engine::ui::Image* scorePane = Sliced(scene, box, "ScorePane", Centered({0, 360}, {800, 240}), "sprites/box_score");
  lost->scorePane = &scorePane->gameObject();
  lost->scoreText = kit::Label(scene, lost->scorePane, "ScoreText", Centered({0, 0}, {760, 200}), "0",
                               d.at("scoreSize"), kit::ParseColor(d.at("scoreColor")));
  engine::ui::Image* bestPanel = Sliced(scene, box, "BestPanel", Centered({0, 60}, {800, 170}), "sprites/box_best");
  lost->bestPanel = &bestPanel->gameObject();
  lost->bestText = kit::Label(scene, lost->bestPanel, "BestText", Centered({0, 0}, {600, 150}), "0", d.at("bestSize"),
                              kit::ParseColor(d.at("bestColor")));
  engine::ui::Image* cup = kit::Image(scene, lost->bestPanel, "Cup", Centered({-200, 0}, {96, 96}), "sprites/icon_cup");
  lost->cup = &cup->gameObject();
  lost->cupRect = lost->cup->GetComponent<engine::ui::RectTransform>();
  lost->newObj = &kit::Image(scene, box, "NewBest", Centered({0, 215}, {440, 150}), "sprites/new_best")->gameObject();

  lost->playButton = Button(scene, box, "PlayButton", Centered({0, -215}, {320, 320}), "sprites/btn_try_again");
  lost->playButton->GetComponent<engine::ui::Tap>()->onClick.Add([lost] { lost->TryAgainButton(); });
  lost->moreButton = Button(scene, box, "MoreButton", Centered({-290, -465}, {240, 240}), "sprites/btn_home");
  lost->rateButton = Button(scene, box, "RateButton", Centered({0, -465}, {240, 240}), "sprites/btn_rate");
  lost->soundButton = Button(scene, box, "SoundButton", Centered({290, -465}, {240, 240}), "sprites/btn_leaderboard");
  lost->soundButton->GetComponent<engine::ui::Tap>()->onClick.Add([] {
    if (GPGDemo* games = GPGDemo::Instance()) games->ShowLeaderboardUI();
  });
  return lost;
}

}  // namespace

MainSceneUi BuildMainSceneUi(engine::Scene& scene, const SceneData& data) {
  const nlohmann::json& d = data.Document("ui");
  engine::GameObject* canvas = kit::Canvas(scene, "Canvas", 0);
  MainSceneUi ui;
  ui.inGameScript = BuildHud(scene, canvas, d.at("hud"));
  ui.lostScript = BuildGameOver(scene, canvas, d.at("gameOver"));

  ui.faderScript = canvas->AddComponent<FaderControl>();
  auto* cover = kit::Stretch(scene, canvas, "Cover")->AddComponent<engine::ui::Image>();
  cover->SetSprite(kit::SpriteAt("sprites/cover"));
  cover->SetColor(kit::ParseColor(d.at("fader").at("color")));
  ui.faderScript->image = cover;
  ui.faderScript->durationFade = d.at("fader").at("durationFade");
  ui.faderScript->durationSwich = d.at("fader").at("durationSwich");
  return ui;
}

}  // namespace octile
