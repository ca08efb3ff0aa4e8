/*
 * Shows a line bonus as a pooled text and, from three lines on, a pooled praise picture. ShowText
 * starts DelayShowScore, which waits, takes the objects from the pools, places them and hands them
 * to FadeOut and WaitDisable; those give them back when their time is up. An empty pool grows by
 * cloning its template, so the number of popups at once has no fixed cap. The texts share one
 * material, so a running fade colours every text on screen.
 */
#include "game/ui/ScoreCtr.h"

#include <algorithm>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/audio/MainAudio.h"

namespace octile {

namespace {
constexpr int kGoodLines = 3;
constexpr int kExellentLines = 4;
constexpr int kPerfectLines = 5;
}  // namespace

void ScoreCtr::Preload() {
  listText.clear();
  listImage.clear();
  ScoreData warm[kWarmTexts];
  // All are taken before the first is given back; returning each at once would make the pool hand
  // out the same object again and end up holding just one.
  for (ScoreData& data : warm) data = GetText();
  for (const ScoreData& data : warm) SetText(data);
  engine::SpriteRenderer* images[kWarmImages];
  for (engine::SpriteRenderer*& image : images) image = GetImage(kGoodLines);
  for (engine::SpriteRenderer* image : images) SetImage(image);
  // The fade's colour has its entry in the material, and the popups' font opens and its digits
  // are made, now rather than at the first popup of the game.
  if (mat) mat->SetColor(engine::Material::kColor, startColor);
  engine::Graphics* g = engine::App::Current().graphics();
  // warm[0] is back in the pool by now, but its pointer still names a live text. Without graphics
  // or a main camera this step is skipped.
  if (const engine::Camera* cam = engine::Camera::main(); g && cam) warm[0].scoreTxt->Prepare(*g, cam->pixelsPerUnit());
}

engine::GameObject* ScoreCtr::Clone(const engine::GameObject& original) {
  return gameObject().scene().Instantiate(original, &gameObject());
}

ScoreCtr::ScoreData ScoreCtr::GetText() {
  if (listText.empty()) {
    ScoreData data;
    data.scoreObj = Clone(*scoreTemplate);
    data.scoreTxt = data.scoreObj->children().front()->GetComponent<engine::TextMesh>();
    // Needed only for a new clone: a pooled text keeps the material and just has to be shown with
    // its own colour set back.
    data.scoreTxt->SetSharedMaterial(mat);
    return data;
  }
  ScoreData data = listText.back();
  listText.pop_back();
  data.scoreObj->SetActive(true);
  data.scoreTxt->SetColor(startColor);
  return data;
}

// Each text must come back once per GetText: nothing checks for duplicates, and one pushed twice
// would be handed to two popups.
void ScoreCtr::SetText(ScoreData data) {
  data.scoreObj->SetActive(false);
  listText.push_back(data);
}

engine::SpriteRenderer* ScoreCtr::GetImage(int line) {
  engine::SpriteRenderer* image = nullptr;
  if (listImage.empty()) {
    image = Clone(*imageTemplate)->GetComponent<engine::SpriteRenderer>();
  } else {
    image = listImage.back();
    listImage.pop_back();
    image->SetColor(startColor);
  }
  image->SetSprite(line == kExellentLines ? exellent : line >= kPerfectLines ? perfect : good);
  image->gameObject().SetActive(true);
  return image;
}

void ScoreCtr::SetImage(engine::SpriteRenderer* image) {
  image->gameObject().SetActive(false);
  listImage.push_back(image);
}

void ScoreCtr::ShowText(engine::Vector2 pos, int score, int line) { StartRoutine(DelayShowScore(pos, score, line)); }

engine::Routine ScoreCtr::DelayShowScore(engine::Vector2 pos, int score, int line) {
  co_await engine::WaitSeconds(delay);
  // Taken after the wait, so a popup that is still waiting holds nothing from the pool.
  const ScoreData data = GetText();
  data.scoreObj->transform().SetPosition({pos.x, pos.y, 0});
  data.scoreTxt->SetText(std::to_string(score));
  if (line >= kGoodLines) {
    engine::SpriteRenderer* image = GetImage(line);
    // With pos (6.2, 3), 4 lines and the default ranges, the picture goes to (5.5, 3.7) while the
    // number stays at x 6.2.
    engine::Vector2 target = pos + engine::Vector2(0, kImageRise);
    TypeAudio sound = TypeAudio::SoundGood;
    if (line == kExellentLines) {
      target.x = std::clamp(target.x, minExcelent, maxExcelent);
      sound = TypeAudio::SoundExelent;
    } else if (line == kGoodLines) {
      target.x = std::clamp(target.x, minGood, maxGood);
    } else {
      target.x = std::clamp(target.x, minPerfect, maxPerfect);
      sound = TypeAudio::SoundPerfect;
    }
    MainAudio::Main()->PlaySound(sound);
    image->transform().SetPosition({target.x, target.y, 0});
    // Picture and number get a routine each, because the picture stays for 2 s and the number
    // fades over 0.9 s by default.
    StartRoutine(WaitDisable(image));
  }
  StartRoutine(FadeOut(data));
}

engine::Routine ScoreCtr::WaitDisable(engine::SpriteRenderer* image) {
  co_await engine::WaitSeconds(kImageTime);
  SetImage(image);
}

engine::Routine ScoreCtr::FadeOut(ScoreData data) {
  float t = 0;
  // A duration of 0 skips the loop, and with it the division, and the text goes straight back to
  // the pool.
  while (t < duration) {
    // Time is added before use, so the last step reaches k = 1 or more: with 0.9 s and frames of
    // 0.5 s, k is 0.56, then 1.11.
    t += engine::Time::deltaTime();
    const float k = t / duration;
    mat->SetColor(engine::Material::kColor, engine::Color::Lerp(startColor, endColor, ac.Evaluate(k)));
    co_await engine::NextFrame();
  }
  SetText(data);
}

}  // namespace octile
