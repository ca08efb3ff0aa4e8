/*
 * Wraps the engine calls that scene builders repeat: creating an object, adding its component and
 * setting the usual properties. Image and Label place themselves through Rect, and both kinds of
 * sprite user fetch theirs through SpriteAt, so a scene can also be built without a renderer. The
 * builders return the object or component just made for further setup. GiveTargets differs: it
 * walks a finished tree, so elements added after it are not covered.
 */
#include "game/app/SceneKit.h"

#include <vector>

#include "engine/base/Json.h"

#include "engine/app/App.h"
#include "engine/base/Quote.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Tap.h"
#include "game/app/SceneData.h"

namespace octile::kit {

engine::Color ParseColor(const nlohmann::json& value) {
  const std::string hex = value.get<std::string>();
  auto byte = [&](std::size_t i) { return std::stoi(hex.substr(i, 2), nullptr, 16); };
  // Checked before any call of byte, since stoi would throw its own exception, which is not a JSON
  // one and carries no place in the data. The digit search starts at 1 to pass over the '#'.
  const bool ok = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                  hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!ok) SceneData::Refuse(value, engine::Quote(hex, '"') + " is not a colour #rrggbb or #rrggbbaa");
  // "#ff800040" gives 255, 128, 0 and alpha 64; the short form "#ff8000" gets alpha 255.
  return engine::Color::FromBytes(byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 255);
}

const engine::Sprite* SpriteAt(const std::string& resource) {
  engine::Graphics* g = engine::App::Current().graphics();
  return g ? &g->LoadSprite(resource) : nullptr;
}

engine::SpriteRenderer* AddSprite(engine::GameObject& obj, const std::string& resource, int sortingOrder,
                                  engine::Color color) {
  auto* r = obj.AddComponent<engine::SpriteRenderer>(SpriteAt(resource));
  r->SetSortingOrder(sortingOrder);
  r->SetColor(color);
  return r;
}

engine::GameObject* Rect(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                         const Place& place) {
  engine::GameObject* obj = scene.CreateObject(name, parent);
  auto* rt = obj->AddComponent<engine::ui::RectTransform>();
  // With both anchors on one point, sizeDelta is the element's size itself, whatever the parent
  // measures.
  rt->SetAnchors(place.anchor, place.anchor);
  rt->SetAnchoredPosition(place.position);
  rt->SetSizeDelta(place.size);
  rt->SetPivot(place.pivot);
  return obj;
}

engine::GameObject* Stretch(engine::Scene& scene, engine::GameObject* parent, const std::string& name) {
  engine::GameObject* obj = scene.CreateObject(name, parent);
  auto* rt = obj->AddComponent<engine::ui::RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, sizeDelta is the difference from the parent's size,
  // so zero keeps the two equal.
  rt->SetSizeDelta({0, 0});
  return obj;
}

engine::ui::Image* Image(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const Place& place,
                         const std::string& resource, engine::Color color) {
  auto* image = Rect(scene, parent, name, place)->AddComponent<engine::ui::Image>();
  image->SetSprite(SpriteAt(resource));
  image->SetColor(color);
  return image;
}

engine::ui::Text* Label(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize, engine::Color color, engine::TextAnchor alignment,
                        const std::string& font) {
  auto* label = Rect(scene, parent, name, place)->AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->SetFont(font);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Text often lies over a button's image and must not take the touch meant for it.
  label->SetRaycastTarget(false);
  return label;
}

engine::GameObject* Camera(engine::Scene& scene, engine::Vector2 position, float halfHeight, engine::Color background) {
  engine::GameObject* obj = scene.CreateObject("Main Camera");
  obj->transform().SetPosition({position.x, position.y, -20});
  auto* cam = obj->AddComponent<engine::Camera>();
  // The orthographic size is half the visible height: 10 shows 20 world units from bottom to top.
  cam->SetOrthographicSize(halfHeight);
  cam->SetBackgroundColor(background);
  return obj;
}

void GiveTargets(const engine::GameObject& root, float minHitDp) {
  std::vector<engine::ui::Tap*> taps;
  // The true includes inactive objects, so the buttons of panels hidden at build time are widened
  // too. A Tap without an Image on its own object is passed over below.
  root.GetComponentsInChildren(taps, true);
  for (engine::ui::Tap* tap : taps)
    if (auto* graphic = tap->gameObject().GetComponent<engine::ui::Image>()) graphic->SetMinHitDp(minHitDp);
}

engine::GameObject* Canvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::GameObject* obj = scene.CreateObject(name);
  obj->AddComponent<engine::ui::Canvas>()->SetSortingOrder(sortingOrder);
  obj->AddComponent<engine::ui::CanvasScaler>();
  return obj;
}

}  // namespace octile::kit
