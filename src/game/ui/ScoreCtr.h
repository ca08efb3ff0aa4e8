// Score popups: the floating line bonus in world space, fading through a colour curve, and a
// praise picture with its sound for three lines or more. Both kinds are pooled.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace octile {

class ScoreCtr : public engine::ComponentT<ScoreCtr> {
 public:
  struct ScoreData {
    engine::GameObject* scoreObj = nullptr;
    engine::TextMesh* scoreTxt = nullptr;  // on the object's first child
  };

  // Popups the pools are warmed with: as many as a quick run of clears shows at once.
  static constexpr int kWarmTexts = 4;
  static constexpr int kWarmImages = 2;
  // Seconds a praise picture stays up; world units it sits above the number.
  static constexpr float kImageTime = 2.0f;
  static constexpr float kImageRise = 0.7f;

  // Scene data.
  const engine::GameObject* scoreTemplate = nullptr;  // its first child carries a TextMesh
  const engine::GameObject* imageTemplate = nullptr;  // carries a SpriteRenderer
  // Idle popups, last in first out.
  std::vector<ScoreData> listText;
  std::vector<engine::SpriteRenderer*> listImage;
  // Shared by every popup text; the fade animates its "_Color".
  std::shared_ptr<engine::Material> mat;
  engine::AnimationCurve ac = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float delay = 0.1f;
  engine::Color startColor = engine::Color::White();
  engine::Color endColor{1, 1, 1, 0};
  float duration = 0.9f;
  const engine::Sprite* good = nullptr;
  const engine::Sprite* exellent = nullptr;
  const engine::Sprite* perfect = nullptr;
  // World x ranges the praise pictures are kept in.
  float minGood = 1.5f, maxGood = 5.5f;
  float minExcelent = 1.5f, maxExcelent = 5.5f;
  float minPerfect = 1.5f, maxPerfect = 5.5f;

  // Empty pools warmed with kWarmTexts texts and kWarmImages pictures; the texts' font made ready.
  void Preload();
  ScoreData GetText();
  void SetText(ScoreData data);
  // A picture for `line` lines: exellent for 4, perfect for 5 or more, good otherwise.
  engine::SpriteRenderer* GetImage(int line);
  void SetImage(engine::SpriteRenderer* image);
  void ShowText(engine::Vector2 pos, int score, int line);
  // One popup at pos after `delay`; line clearing starts it on this component.
  engine::Routine DelayShowScore(engine::Vector2 pos, int score, int line);

 private:
  engine::Routine WaitDisable(engine::SpriteRenderer* image);
  engine::Routine FadeOut(ScoreData data);
  engine::GameObject* Clone(const engine::GameObject& original);
};

}  // namespace octile
