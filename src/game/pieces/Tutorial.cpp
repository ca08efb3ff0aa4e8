/*
 * Leads the player through three prepared boards with one dealt piece each, and animates a finger
 * that shows the move on the first two. Show resets the state and calls Next, which PlaneView
 * calls again after an accepted tutorial drop; a refused drop arrives through Refused. FingerMove
 * holds the finger's path and progress, and while it is empty StartFinger and StopFinger do
 * nothing. Preload must come first, since the boards are written to the grid it fetches.
 */
#include "game/pieces/Tutorial.h"

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/board/CubeUnit.h"
#include "game/board/Grid.h"
#include "game/pieces/NextViewer.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PattemCreater.h"
#include "game/ui/InGameScript.h"

namespace octile {

namespace {
// The finger's loop, one entry per step; the waits are the pauses between the moves.
enum FingerStep {
  // MoveFinger goes through the steps in numeric order, so this order is the order of the motion.
  kApproach,
  kWaitAtSlot,
  kPress,
  kWaitPressed,
  kDrag,
  kRelease,
  kWaitReleased,
  kReturn,
  kWaitBack,
  kSteps
};
constexpr float kShortWait = 0.1f;
constexpr float kBackWait = 0.3f;
// Where the finger starts each approach, from the slot.
constexpr engine::Vector2 kPreStartOffset{0.5f, -0.5f};

const engine::Vector2 kTarget1{3, 3};  // the middle of board 1's gap in row 3
const engine::Vector2 kTarget2{2, 4};  // the middle of board 2's gap in column 2
}  // namespace

const char* Tutorial::Name(State s) {
  switch (s) {
    case State::Step0: return "Step0";
    case State::Step1: return "Step1";
    case State::Step2: return "Step2";
    case State::Step3: return "Step3";
  }
  return "Step0";
}

void Tutorial::Preload() {
  if (MainState::typePlay != MainState::TypePlay::Tutorial) return;
  grid = MainObjControl::Instant()->grid;
  if (finger) finger->SetActive(false);
  normalScale = {0.8f, 0.8f, 1};
  smallScale = {0.66f, 0.66f, 1};
}

void Tutorial::Show() {
  state = State::Step0;
  SetCaption("");
  if (finger) finger->SetActive(false);
  Next();
}

void Tutorial::Next() {
  switch (state) {
    case State::Step0:
      OpenMap1();
      state = State::Step1;
      break;
    case State::Step1:
      SetCaption("");
      StartRoutine(WaitOpenMap2());
      // The state moves on at once, although the board opens only after the wait.
      state = State::Step2;
      break;
    case State::Step2:
      SetCaption("");
      StartRoutine(WaitOpenMap3());
      state = State::Step3;
      // From here on PlaneView treats drops as normal play: the line test no longer applies, and a
      // placement goes to the rack instead of to Next.
      MainState::typePlay = MainState::TypePlay::Normal;
      break;
    case State::Step3: break;
  }
}

void Tutorial::StartFinger() {
  if (!FingerMove) return;
  if (finger) finger->SetActive(true);
  // Stopping first leaves a single loop moving the hand.
  StopRoutine(fingerAnim);
  fingerAnim = StartRoutine(MoveFinger());
}

void Tutorial::StopFinger() {
  if (!FingerMove) return;
  // FingerMove is kept, so StartFinger can resume the same step.
  StopRoutine(fingerAnim);
  if (finger) finger->SetActive(false);
}

void Tutorial::Refused() {
  // Index 0 holds the text for board 1 and index 1 the text for board 2.
  if (state == State::Step1 || state == State::Step2) SetCaption(captions.refused[state == State::Step1 ? 0 : 1]);
  StartFinger();
}

std::string Tutorial::shownCaption() const {
  return caption && caption->gameObject().activeInHierarchy() ? caption->text() : "";
}

void Tutorial::Update() {
  // Board 3 is a normal game from the start: its first placement scores, and the game is the
  // player's; leaving play (a pause, the game over) ends the caption too.
  if (state != State::Step3 || !caption || !caption->gameObject().activeSelf()) return;
  const InGameScript& hud = *MainCanvas::Main()->inGameScript;
  // SetCaption hides the caption object, so the activeSelf test above ends further work here.
  if (hud.scoreInt > 0 || MainState::state != MainState::State::Ingame) SetCaption("");
}

void Tutorial::SetCaption(const std::string& text) {
  if (!caption) return;
  caption->SetText(text);
  // An empty text hides the object, which is how the other methods remove the caption.
  caption->gameObject().SetActive(!text.empty());
}

void Tutorial::OpenMap1() {
  SetCaption(captions.board[0]);
  LoadMap1();
  DealPiece(Types::I1, 0);
  StartMoveFinger(MainObjControl::Instant()->nextViewerCtr->listView[kSlot]->transform().position().xy(), kTarget1);
  StartFinger();
}

void Tutorial::OpenMap2() {
  SetCaption(captions.board[1]);
  LoadMap2();
  // This is the kind used on board 1, turned once because the gap now runs along a column.
  DealPiece(Types::I1, 1);
  StartMoveFinger(MainObjControl::Instant()->nextViewerCtr->listView[kSlot]->transform().position().xy(), kTarget2);
  StartFinger();
}

void Tutorial::OpenMap3() {
  SetCaption(captions.board[2]);
  LoadMap3();
  InGameScript& hud = *MainCanvas::Main()->inGameScript;
  // Update removes the caption as soon as the score is above 0, so a score left from the earlier
  // boards would hide it at once.
  hud.ResetScore();
  hud.lastBest = 0;
  hud.ResetBest();  // the best shown and stored
  // Board 3 has no finger: the player plays alone from here on.
  FingerMove.reset();
  if (finger) finger->SetActive(false);
  DealPiece(Types::O1, 0);
}

void Tutorial::LoadMap1() {
  // Columns 2 to 4 are full except in row 3, so three cells at (3, 2) to (3, 4) complete three
  // columns with one drop.
  LoadMap([](int row, int col) { return col >= 2 && col <= 4 && row != 3; });
}

void Tutorial::LoadMap2() {
  // The same idea turned: rows 3 to 5 lack only column 2, and three cells there complete three
  // rows.
  LoadMap([](int row, int col) { return row >= 3 && row <= 5 && col != 2; });
}

void Tutorial::LoadMap3() {
  LoadMap([](int row, int col) {
    const bool inRows = row == 3 || row == 4, inCols = col == 3 || col == 4;
    // Filled where exactly one condition holds: (3, 0) is filled, while (3, 3) and (0, 0) are
    // empty. That leaves a 2 by 2 hole where the two rows and two columns cross.
    return inRows != inCols;
  });
}

template <class Filled>
void Tutorial::LoadMap(Filled filled) {
  PattemCreater& creater = *MainObjControl::Instant()->pattemCreater;
  for (int i = 0; i < grid->numberRow; ++i) {
    for (int j = 0; j < grid->numberCol; ++j) {
      // Places that are not filled are skipped, not cleared, so cells already in the grid there
      // would stay.
      if (!filled(i, j)) continue;
      CubeUnit* cell = creater.CreateABlock({static_cast<float>(j), static_cast<float>(i)}, 1);
      grid->grid[i][j] = cell;
      cell->row = i;
      cell->col = j;
    }
  }
}

void Tutorial::DealPiece(Types type, int turns) {
  NextViewer& slot = *MainObjControl::Instant()->nextViewerCtr->listView[kSlot];
  std::vector<CubeUnit*> cells =
      MainObjControl::Instant()->pattemCreater->Create(type, slot.transform().position().xy(), slot.scale);
  slot.SetPattem(cells, type, turns);
  // Only this slot is filled. If the others are Null, placing the board 3 piece empties the rack
  // and brings a normal deal of three.
  slot.state = NextViewer::State::Show;
}

engine::Routine Tutorial::WaitOpenMap2() {
  co_await engine::WaitSeconds(kWaitNextMap);
  OpenMap2();
}

engine::Routine Tutorial::WaitOpenMap3() {
  co_await engine::WaitSeconds(kWaitNextMap);
  OpenMap3();
}

void Tutorial::StartMoveFinger(engine::Vector2 startPos, engine::Vector2 targetPos) {
  // The running loop holds a reference into FingerMove, so it is stopped before the path is
  // replaced.
  StopRoutine(fingerAnim);
  FingerMove = FingerPath{startPos + kPreStartOffset, startPos, targetPos};
}

// Resumable: the step and its timer live in FingerMove, so a loop stopped by a press goes on
// from the same step when it is started again (a pause between moves starts over).
engine::Routine Tutorial::MoveFinger() {
  engine::Transform& hand = finger->transform();
  for (;;) {
    FingerPath& p = *FingerMove;
    const auto place = [&hand](engine::Vector2 at) { hand.SetPosition({at.x, at.y, hand.position().z}); };
    switch (p.step) {
      case kApproach:
        // The timer is not reset on entry, which lets a stopped move continue from where it was.
        while (p.timer < durationMoveShort) {
          p.timer += engine::Time::deltaTime();
          place(engine::Vector2::Lerp(p.preStart, p.start, p.timer / durationMoveShort));
          co_await engine::NextFrame();
        }
        // The last frame can overshoot the duration, so the exact end is set after the loop.
        place(p.start);
        break;
      case kPress:
      case kRelease: {
        const bool press = p.step == kPress;
        // Press and release share the code with the two sizes swapped.
        const engine::Vector3 from = press ? normalScale : smallScale, to = press ? smallScale : normalScale;
        while (p.timer < durationScale) {
          p.timer += engine::Time::deltaTime();
          SetFingerScale(engine::Vector3::Lerp(from, to, p.timer / durationScale));
          co_await engine::NextFrame();
        }
        SetFingerScale(to);
        break;
      }
      case kDrag:
        while (p.timer < durationMoveUp) {
          p.timer += engine::Time::deltaTime();
          place(engine::Vector2::Lerp(p.start, p.target, p.timer / durationMoveUp));
          co_await engine::NextFrame();
        }
        place(p.target);
        break;
      case kReturn:
        while (p.timer < durationMoveDown) {
          p.timer += engine::Time::deltaTime();
          // The factor runs backwards, from 1 at the target through 0.5 halfway to 0 at preStart,
          // where the next approach begins.
          place(engine::Vector2::Lerp(p.preStart, p.target, 1 - p.timer / durationMoveDown));
          co_await engine::NextFrame();
        }
        place(p.preStart);
        break;
      case kWaitBack: co_await engine::WaitSeconds(kBackWait); break;
      default:  // the short pauses
        co_await engine::WaitSeconds(kShortWait);
        break;
    }
    FingerPath& done = *FingerMove;
    // After kWaitBack, (8 + 1) % 9 gives 0 and the loop is back at kApproach. The timer must be
    // zeroed with it, or the next move would begin part way through.
    done.step = (done.step + 1) % kSteps;
    done.timer = 0;
  }
}

void Tutorial::SetFingerScale(engine::Vector3 scale) {
  const engine::Vector3 now = finger->transform().localScale();
  // Only x and y are animated; the finger's own z scale is kept.
  finger->transform().SetLocalScale({scale.x, scale.y, now.z});
}

}  // namespace octile
