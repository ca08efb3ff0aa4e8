// The demo: plays the game by itself with a virtual finger on the drag component, through the
// same rules, animations, sounds and scores as a player, and starts the next game after each one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/rules/DemoChooser.h"

namespace octile {

class Grid;
class NextViewerControl;
class PlaneView;

class AutoPlay : public engine::ComponentT<AutoPlay> {
 public:
  static constexpr float kAimWait = 0.4f;       // holding the piece before the move
  static constexpr float kMoveDuration = 0.7f;  // the finger's travel from the rack to the target
  static constexpr float kAfterDrop = 2.2f;
  static constexpr float kBetweenMoves = 1;
  // One move at the demo's pace, in game seconds (the balance simulator's game lengths).
  static constexpr float kSecondsPerMove = kAimWait + kMoveDuration + kAfterDrop + kBetweenMoves;

  // Scene data.
  int timeScale = 1;  // the global time scale while the demo runs
  DemoChooser::Policy policy = DemoChooser::Policy::FirstFit;

  void Start() override;

  // Drops that placed their piece and drops the board refused, since the start (the balance
  // simulator and the soak run count moves with them).
  std::uint64_t placed() const { return placed_; }
  std::uint64_t refused() const { return refused_; }

 private:
  engine::Routine DemoRoutine();
  // Picks the chosen slot's piece up and carries it over the target; the finger's end point.
  engine::Vector2 PickUp(const DemoChooser::Move& move);
  engine::Routine MoveFinger(engine::Vector2 start, engine::Vector2 end);
  void Drop(engine::Vector2 end);
  engine::Routine AfterGameOver();

  Grid* grid = nullptr;
  NextViewerControl* nextViewerCtr = nullptr;
  PlaneView* planeView = nullptr;
  std::vector<engine::Vector2> offsets;  // each picked-up cell from the slot centre, in cells
  std::uint64_t placed_ = 0;
  std::uint64_t refused_ = 0;
};

}  // namespace octile
