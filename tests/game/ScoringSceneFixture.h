// The board scene plus what a placement reaches: the HUD, the score popups, the line-clear
// bursts, the sounds, the rack of three slots and a bare game-over panel.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/GameSceneFixture.h"

namespace engine {
class Material;
namespace ui {
class Text;
}
}  // namespace engine

namespace octile {

class InGameScript;
class LostScript;
class MainAudio;
class MainCanvas;
class NextViewer;
class NextViewerControl;
class ParticleManager;
class ScoreCtr;

class ScoringSceneFixture : public GameSceneFixture {
 protected:
  ScoringSceneFixture();
  ~ScoringSceneFixture() override;

  // The scene with everything above; the HUD reset for a first game.
  void BuildScoring();
  // Steps whole frames of `dt` seconds.
  void StepFor(int frames, float dt);

  // Cells of one colour just placed on the board, as the drop leaves them: in the cell table
  // with their row and column, still `lift` above their cells.
  std::vector<CubeUnit*> Place(std::initializer_list<std::pair<int, int>> cells, int color, float lift = 0.25f);
  // A piece of `type` put into slot k as a deal would, before its state is set.
  void Deal(int k, Types type, int turns);

  std::string ScoreLabel() const;
  std::string BestLabel() const;
  std::size_t Occupied() const;

  MainCanvas* canvas = nullptr;
  InGameScript* hud = nullptr;
  engine::ui::Text* scoreLabel = nullptr;
  engine::ui::Text* bestLabel = nullptr;
  ScoreCtr* popups = nullptr;
  ParticleManager* particles = nullptr;
  MainAudio* audio = nullptr;
  NextViewerControl* rack = nullptr;
  std::array<NextViewer*, 3> slots{};
  LostScript* lost = nullptr;
  // Every debug-log line since the fixture was made.
  std::vector<std::string> logLines;
};

}  // namespace octile
