// One slot of the rack: holds a pending piece, turns and centres it, grows it in, dims it while
// it fits nowhere, hands it to the drag when pressed and flies it home after a refused drop.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/rules/Types.h"

namespace octile {

class CubeUnit;

class NextViewer : public engine::ComponentT<NextViewer> {
 public:
  enum class State { Null = 0, Show = 1, Hide = 2 };

  // Go-home flights never take longer, however far the drop was.
  static constexpr float kMaxGoHomeTime = 0.37f;
  // Sorting order of the cells from a go-home flight on.
  static constexpr int kGoHomeLayer = 4;

  // Scene data.
  int index = 0;
  float scale = 0.5f;  // cell size in the slot, and the distance between cell centres
  float durationLight = 0.2f;
  float duration = 0.25f;
  // The piece held.
  Types myType = Types::O0;
  std::vector<CubeUnit*> listBlock;
  State state = State::Null;
  int rotateTime = 0;  // quarter turns it was dealt with
  // Scene data.
  engine::AnimationCurve ac = engine::AnimationCurve::Linear(0, 0, 1, 1);  // grow-in, may overshoot
  float speed = 30;  // go-home world units per second, before the cap
  engine::AnimationCurve goHomeAc = engine::AnimationCurve::Linear(0, 0, 1, 1);

  // Kinds the rack always shows as drawn in the table.
  static bool IsNeverTurned(Types type);

  // Takes a piece just made at the slot's position with the slot's scale, turns it
  // numberRotate quarter turns, centres it and grows it in. The caller sets `state`.
  void SetPattem(const std::vector<CubeUnit*>& listUnit, Types type, int numberRotate);
  // Room for a piece of `cells` cells, so that dealing one takes no heap.
  void ReserveCells(std::size_t cells);
  void RotatePattem(int numberRotate);
  // Centres the piece on its cells' centroid at the slot's position.
  void FixCenterPos();
  // Dims a piece that fits nowhere (Show -> Hide) and brightens one that fits again.
  void CheckImpossible();
  bool ValidMoreThanOne() const;
  // The first place the piece fits, as (column, row).
  engine::Vector2 PosValid() const;
  // Parks the cells out of sight while the piece is carried.
  void HideAllBlock();
  // Flies the cells home from where the carried copy `listFingerBlock` stands.
  void ShowAllBlock(const std::vector<CubeUnit*>& listFingerBlock);
  // Gives every cell back to the pool. The caller sets `state`.
  void SetAllBlock();
  void RotatePattemHardTime(int newRotateTime);
  // One quarter turn in place, without re-centring.
  void RotatePattemOne();
  // The slot has moved (the screen was refitted): the piece's homes move with it; a piece at
  // home goes there at once, one flying home lands there, a carried one finds it on its return.
  void FollowSlot();

  bool scaling() const { return isScaling; }
  bool runningHome() const { return isRunningHome; }

  // Cuts the grow-in and the go-home flight short: every cell at its home, at full size, as a
  // piece is picked up.
  void SettleCells();
  // A press on the slot's collider picks the piece up.
  void OnPointerDown() override;

 private:
  void ScalePattem();
  engine::Routine ScaleUpBlock();
  void StopGrowIn();
  void StopGoHome();
  // Cells at their homes as they stand at size newScale (the piece grows out of the centre).
  void SetBlockPos(float newScale);
  void ScaleBlock(float newScale);
  void RecordHomes();
  engine::Routine StartSetLight(float fromAlpha, float toAlpha);
  void SetLight(float alpha);
  // From flightStart at the carried copy's size to the homes.
  engine::Routine MoveHomeBlocks(float startSize);
  engine::Vector2 SlotPos() const;

  std::vector<engine::Vector2> listBlockLocalPos;  // home minus slot position, at full size
  std::vector<engine::Vector2> listBlockPos;       // home world positions, at full size
  std::vector<engine::Vector3> flightStart;        // where a go-home flight starts, cell for cell
  bool isScaling = false;
  engine::RoutineHandle ScaleUpAnim;
  engine::RoutineHandle lightAnim;
  engine::RoutineHandle gohme;
  bool isRunningHome = false;
};

}  // namespace octile
