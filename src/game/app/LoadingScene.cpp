/*
 * Lays out the loading scene from the "scene" document: camera and backdrop, then the bar, then
 * the Loading component that animates it. Loading holds a plain pointer to the fill image, so the
 * image is made first and has to live as long as the component uses it.
 */
#include "game/app/LoadingScene.h"

#include "engine/base/Screen.h"
#include "game/app/Loading.h"
#include "game/app/PresentationScene.h"
#include "game/app/SceneKit.h"
#include "game/board/BgScale.h"

namespace octile {

void BuildLoadingScene(engine::Scene& scene, const SceneData& data) {
  const nlohmann::json& layout = data.Document("scene");
  const nlohmann::json& timing = layout.at("loading");
  kit::Camera(scene, {0, 0}, 5, kit::ParseColor(layout.at("background")));
  // The game's shapes of screen from the first frame on, and its backdrop over the whole window.
  const nlohmann::json& fit = layout.at("screen");
  engine::Screen::KeepViewShape(fit.at("viewShapeMin"), fit.at("viewShapeMax"));
  engine::GameObject* bg = scene.CreateObject("BG");
  AddGradientBackground(*bg, data, 0);
  bg->AddComponent<BgScale>();

  engine::GameObject* canvas = kit::Canvas(scene, "Canvas", 0);
  kit::Image(scene, canvas, "Logo", {{0.5f, 0.5f}, {0, 180}, {800, 220}}, "sprites/logo");
  engine::ui::Image* back =
      kit::Image(scene, canvas, "BarBack", {{0.5f, 0.5f}, {0, -260}, {800, 56}}, "sprites/bar_back");
  // A child of the back at offset (0, 0) and of the same size, so it lies right over it.
  engine::ui::Image* fill =
      kit::Image(scene, &back->gameObject(), "BarFill", {{0.5f, 0.5f}, {0, 0}, {800, 56}}, "sprites/bar_fill");
  fill->SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
  // Empty from the start, since Loading leaves the fill alone until delayStart has passed.
  fill->SetFillAmount(0);

  auto* loading = scene.CreateObject("Loading")->AddComponent<Loading>();
  // These replace the component's defaults; a missing key throws and does not fall back to them.
  loading->delayStart = timing.at("delayStart");
  loading->delay = timing.at("delay");
  loading->duration = timing.at("duration");
  loading->image = fill;
  AttachLoadingWidgets(scene, canvas, data);
}

}  // namespace octile
