// The first start's lesson: three prepared boards, one piece each in the middle slot, and a
// finger that drags it to the one spot where it clears lines. The third board is already a
// normal game that simply goes on.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/rules/Types.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace octile {

class Grid;

class Tutorial : public engine::ComponentT<Tutorial> {
 public:
  enum class State { Step0 = 0, Step1 = 1, Step2 = 2, Step3 = 3 };

  // The slot the tutorial deals into; the other two stay empty.
  static constexpr int kSlot = 1;
  // Between an accepted move and the next board.
  static constexpr float kWaitNextMap = 1.4f;

  // Scene data.
  engine::GameObject* finger = nullptr;
  float durationMoveUp = 0.8f;     // the drag from the slot to the target
  float durationMoveDown = 0.5f;   // the way back
  float durationScale = 0.15f;     // press and release
  float durationMoveShort = 0.2f;  // the approach to the slot
  State state = State::Step0;
  // The caption over the board, and its texts by board (scene data, so they can be translated):
  // what to do and why; what the board wants after a refused drop; board 3 hands over.
  engine::ui::Text* caption = nullptr;
  struct Captions {
    std::array<std::string, 3> board;
    std::array<std::string, 2> refused;  // boards 1 and 2 refuse drops
  } captions;

  static const char* Name(State s);

  // Under the tutorial play type: the board from the registry, the finger hidden.
  void Preload();
  // The first board.
  void Show();
  // The next board, after an accepted move.
  void Next();
  // Shows the finger and lets its loop go on from where it was stopped.
  void StartFinger();
  // Freezes the finger's loop and hides it.
  void StopFinger();
  // A drop the board refused: the caption says what the board wants, the finger comes back.
  void Refused();
  // The caption shown now, "" when none.
  std::string shownCaption() const;

  // Board 3's caption stays until its piece is placed.
  void Update() override;

 private:
  // The finger's loop: where it goes and how far along it is, so a stopped loop can resume.
  struct FingerPath {
    engine::Vector2 preStart;
    engine::Vector2 start;
    engine::Vector2 target;
    int step = 0;
    float timer = 0;
  };

  void OpenMap1();
  void OpenMap2();
  void OpenMap3();
  void LoadMap1();
  void LoadMap2();
  void LoadMap3();
  // Fills every board cell (row, column) for which `filled` holds.
  template <class Filled>
  void LoadMap(Filled filled);
  // A new piece of `type` in the middle slot, turned `turns` times and ready to be picked up.
  void DealPiece(Types type, int turns);
  engine::Routine WaitOpenMap2();
  engine::Routine WaitOpenMap3();
  void StartMoveFinger(engine::Vector2 startPos, engine::Vector2 targetPos);
  engine::Routine MoveFinger();
  void SetFingerScale(engine::Vector3 scale);
  void SetCaption(const std::string& text);

  Grid* grid = nullptr;
  std::optional<FingerPath> FingerMove;
  engine::RoutineHandle fingerAnim;
  engine::Vector3 normalScale{0.8f, 0.8f, 1};
  engine::Vector3 smallScale{0.66f, 0.66f, 1};
};

}  // namespace octile
