// The line-clear bursts: six pools of ready-made bursts, one per block colour, played at the
// cleared cells. One instance per application, kept across scene loads.
#pragma once

#include <array>
#include <vector>

#include "engine/app/SingleInstance.h"
#include "engine/core/Math.h"
#include "game/settings/PlayModeState.h"

namespace octile {

class ParticlePlayer;

class ParticleManager : public engine::SingleInstance<ParticleManager> {
 public:
  // Scene data: burst templates, entry i for block colour i (0 to 5).
  std::vector<const ParticlePlayer*> hitTemplates;

  // The pools; they only grow and their bursts are never destroyed.
  std::vector<ParticlePlayer*> particlePool0;
  std::vector<ParticlePlayer*> particlePool1;
  std::vector<ParticlePlayer*> particlePool2;
  std::vector<ParticlePlayer*> particlePool3;
  std::vector<ParticlePlayer*> particlePool4;
  std::vector<ParticlePlayer*> particlePool5;

  // A second manager destroys its own object; the first keeps its object across loads.

  // A burst at every position with pool `pool`, in lines of BOARD_SIZE played side by side.
  void DestroyPentominoParticle(const std::vector<engine::Vector3>& completePentominos, int pool);
  // Grows pool `pool` to at least `count` parked bursts.
  void MakePool(int count, int pool);
  // Grows every colour's pool to `count` bursts, so that clears of that size play from the
  // pools without cloning.
  void WarmPools(int count);
  // Plays burst `count` of the pool at (x, y, z), or a new one when the pool is too short.
  void ClearPieceFXAt(float x, float y, float z, int count, int pool);
  // Pool 1 to 5 its own list, any other value pool 0.
  std::vector<ParticlePlayer*>& GetPool(int pool);

  // Single bursts from the templates in turn (not used by the game's flows).
  void ClearPieceFXAt(float x, float y, float z, int count);
  // A burst of the next template that is destroyed again at the end of the frame.
  void ClearPieceFXAtForHelp(float x, float y, float z);
  void PlayHighScoreParticle();
  // Every position in order, one burst per step; start it on this component.
  engine::Routine DoDestroyPentominoParticleV0(std::vector<engine::Vector3> completePentominos, int pool);

 private:
  // One line's positions (BOARD_SIZE at most) and the burst index of its first: a routine's own
  // copy that takes no heap.
  struct LineCells {
    std::array<engine::Vector3, PlayModeState::BOARD_SIZE> at{};
    int count = 0;
    int first = 0;
  };

  void DoDestroyPentominoParticle(const std::vector<engine::Vector3>& completePentominos, int pool);
  engine::Routine PlayLine(LineCells line, int pool);
  ParticlePlayer* Clone(int templateIndex, engine::Vector3 at);
  int NextIndex();

  int index = 0;
  int poolSize = 0;
};

}  // namespace octile
