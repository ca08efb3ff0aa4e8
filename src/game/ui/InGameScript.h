// The in-game HUD: the score and the best score, a count-up of the score label whenever points
// come in, and the best score stored when a count-up that passed it ends. The label never
// counts backwards: a count-up cut short by new points goes on from the value it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace octile {

class OnChangeScale;

class InGameScript : public engine::ComponentT<InGameScript> {
 public:
  // Seconds before the first step of a count-up, and between steps.
  static constexpr float kStartWait = 0.2f;
  static constexpr float kStepWait = 0.08f;
  // A count-up takes about this many steps (at least one point each).
  static constexpr int kSteps = 12;

  // Scene references.
  engine::ui::RectTransform* rec = nullptr;
  engine::GameObject* cup = nullptr;
  engine::ui::Text* scoreTxt = nullptr;
  engine::ui::Text* bestTxt = nullptr;
  // The full total, even while the label is still counting up.
  int scoreInt = 0;
  // The best as shown; never below lastBest.
  int bestInt = 0;
  // The best as last read from or written to the store.
  int lastBest = 0;
  engine::ui::CanvasGroup* group = nullptr;
  engine::GameObject* bgGrid = nullptr;
  bool isOverBest = false;            // this game has stored a new best
  OnChangeScale* scorePop = nullptr;  // pops the score label when points come in

  void Preload();
  // The pause button's action.
  void Pause();
  void SetActive(bool isActive);
  // Score 0, the best from the store: a new or continued game.
  void Reset();
  // Stops a running count-up; score and label 0.
  void ResetScore();
  // Best 0, stored; the labels are left alone.
  void ResetBest();
  void SetNewScore(int scoreFillLine, int numberUnit);
  // The saved score, shown at once without a count-up.
  void SetScoreContinue(int value);
  // Adds value points (nothing for value <= 0) and counts the label up to the new total.
  void UpScoreTxt(int value);

 private:
  engine::Routine ScoreUpAnim(int fromScore);
  void ShowScore(int value);
  void ShowBest(int value);

  // Set when a count-up starts; cleared only when one runs to its end.
  bool scoreRuning = false;
  int shownScore = 0;  // the value on the score label
  engine::RoutineHandle scoreUp;
};

}  // namespace octile
