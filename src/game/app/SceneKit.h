// Small helpers for the scene builders: objects with a sprite, UI rectangles, images, labels.
// Sizes and positions of UI elements are in canvas units (1080 x 1920 reference, y up).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Scene.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace octile::kit {

// A scene-data colour, "#rrggbb" or "#rrggbbaa"; any other value is refused (SceneData::Refuse).
engine::Color ParseColor(const nlohmann::json& value);

// The first sprite of a resource ("sprites/tile"), or null without a renderer.
const engine::Sprite* SpriteAt(const std::string& resource);

engine::SpriteRenderer* AddSprite(engine::GameObject& obj, const std::string& resource, int sortingOrder,
                                  engine::Color color = engine::Color::White());

struct Place {
  engine::Vector2 anchor{0.5f, 0.5f};  // anchorMin = anchorMax
  engine::Vector2 position{};          // anchored position
  engine::Vector2 size{100, 100};
  engine::Vector2 pivot{0.5f, 0.5f};
};

// A UI element under `parent` with its RectTransform placed.
engine::GameObject* Rect(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const Place& place);
// An element stretched over the whole parent.
engine::GameObject* Stretch(engine::Scene& scene, engine::GameObject* parent, const std::string& name);
engine::ui::Image* Image(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const Place& place,
                         const std::string& resource, engine::Color color = engine::Color::White());
engine::ui::Text* Label(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize, engine::Color color,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                        const std::string& font = "fonts/Comfortaa-Bold.ttf");
// Every tappable element under `root` offers a finger at least minHitDp, however small it is drawn.
void GiveTargets(const engine::GameObject& root, float minHitDp);
// A camera object looking along +z from z = -20.
engine::GameObject* Camera(engine::Scene& scene, engine::Vector2 position, float halfHeight, engine::Color background);
// A root canvas scaled from the 1080 x 1920 reference, matching the width.
engine::GameObject* Canvas(engine::Scene& scene, const std::string& name, int sortingOrder);

}  // namespace octile::kit
