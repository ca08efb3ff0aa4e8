/*
 * Plays bursts at the cells of cleared lines, reusing clones of the burst templates from six
 * pools. DestroyPentominoParticle fills the chosen pool, cuts the positions into board-length
 * lines and starts one PlayLine for each, so lines run side by side while the cells within a line
 * follow one another. A cell's running number selects its burst in the pool. Nothing here shrinks
 * the pools, so WarmPools can do the cloning ahead of time.
 */
#include "game/effects/ParticleManager.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/effects/ParticlePlayer.h"
#include "game/settings/GameDefine.h"
#include "game/settings/PlayModeState.h"

namespace octile {

namespace {
constexpr engine::Vector3 kParked{-1000, -1000, 1};
constexpr float kBurstZ = 1;
constexpr float kLineStep = 0.025f;
constexpr int kTemplateCount = GameDefine::colorCount;  // one burst look a colour

// The pause between bursts of the one-by-one variant: shorter for the usual multi-line sizes.
float SingleFilePause(std::size_t count) {
  // Keeps the whole run short as the count grows: 8 bursts take 0.12 s, 24 also 0.12 s, and 16 or
  // 32 take 0.16 s.
  if (count == 24 || count == 32) return 0.005f;
  if (count == 16) return 0.01f;
  return 0.015f;
}
}  // namespace

// Returns the member itself, so what callers append stays in the pool.
std::vector<ParticlePlayer*>& ParticleManager::GetPool(int pool) {
  switch (pool) {
    case 1: return particlePool1;
    case 2: return particlePool2;
    case 3: return particlePool3;
    case 4: return particlePool4;
    case 5: return particlePool5;
    default: return particlePool0;
  }
}

ParticlePlayer* ParticleManager::Clone(int templateIndex, engine::Vector3 at) {
  const ParticlePlayer* source = hitTemplates[static_cast<std::size_t>(templateIndex)];
  engine::GameObject* clone = gameObject().scene().Instantiate(source->gameObject());
  clone->transform().SetPosition(at);
  clone->transform().SetLocalEulerAngles({});
  return clone->GetComponent<ParticlePlayer>();
}

int ParticleManager::NextIndex() {
  // Steps before returning and wraps: with 6 templates, 5 is followed by 0.
  index = (index + 1) % kTemplateCount;
  return index;
}

void ParticleManager::DestroyPentominoParticle(const std::vector<engine::Vector3>& completePentominos, int pool) {
  DoDestroyPentominoParticle(completePentominos, pool);
}

void ParticleManager::DoDestroyPentominoParticle(const std::vector<engine::Vector3>& completePentominos, int pool) {
  const int count = static_cast<int>(completePentominos.size());
  // Filled for the whole clear before any line starts, so each cell finds a burst of its own and
  // none is cloned during play.
  MakePool(count, pool);
  LineCells line;
  for (line.first = 0; line.first < count; line.first += PlayModeState::BOARD_SIZE) {
    // The last line can be short: 20 positions with a BOARD_SIZE of 8 give 8, 8 and 4.
    line.count = std::min(PlayModeState::BOARD_SIZE, count - line.first);
    std::copy_n(completePentominos.begin() + line.first, line.count, line.at.begin());
    StartRoutine(PlayLine(line, pool));
  }
}

// The line is taken by value because the routine outlives the call that starts it, and the
// caller's vector may be gone by then.
engine::Routine ParticleManager::PlayLine(LineCells line, int pool) {
  for (int i = 0; i < line.count; ++i) {
    const engine::Vector3& at = line.at[static_cast<std::size_t>(i)];
    ClearPieceFXAt(at.x, at.y, kBurstZ, line.first + i, pool);
    co_await engine::WaitSeconds(kLineStep);
  }
  co_await engine::NextFrame{};
}

void ParticleManager::MakePool(int count, int pool) {
  std::vector<ParticlePlayer*>& list = GetPool(pool);
  while (static_cast<int>(list.size()) < count) list.push_back(Clone(pool, kParked));
}

void ParticleManager::WarmPools(int count) {
  for (int pool = 0; pool < static_cast<int>(hitTemplates.size()) && pool < kTemplateCount; ++pool)
    MakePool(count, pool);
}

void ParticleManager::ClearPieceFXAt(float x, float y, float z, int count, int pool) {
  std::vector<ParticlePlayer*>& list = GetPool(pool);
  const int n = static_cast<int>(list.size());
  // A number below the pool's size picks its own burst, one equal to it wraps to the first, and a
  // larger one adds a clone. With 8 in the pool, 3 plays burst 3, 8 plays burst 0 and 9 makes a
  // new one.
  if (n > 0 && n >= count) {
    ParticlePlayer* burst = list[static_cast<std::size_t>(count % n)];
    burst->transform().SetPosition({x, y, z});
    burst->Play();
    return;
  }
  ParticlePlayer* burst = Clone(pool, {x, y, z});
  burst->Play();
  list.push_back(burst);
}

void ParticleManager::ClearPieceFXAt(float x, float y, float z, int count) {
  // An empty pool has nothing to reuse, whatever `count` asks for.
  if (poolSize < count || poolSize == 0) {
    ParticlePlayer* burst = Clone(NextIndex(), {x, y, z});
    burst->Play();
    particlePool0.push_back(burst);
    ++poolSize;
    return;
  }
  ParticlePlayer* burst = particlePool0[static_cast<std::size_t>(count % poolSize)];
  burst->transform().SetPosition({x, y, z});
  burst->Play();
}

void ParticleManager::ClearPieceFXAtForHelp(float x, float y, float z) {
  ParticlePlayer* burst = Clone(NextIndex(), {x, y, z});
  burst->Play();
  gameObject().scene().Destroy(&burst->gameObject());
}

void ParticleManager::PlayHighScoreParticle() {}

// Plays all the positions in a single sequence instead of one routine a line. The vector is a copy
// for the same reason as in PlayLine.
engine::Routine ParticleManager::DoDestroyPentominoParticleV0(std::vector<engine::Vector3> completePentominos,
                                                              int pool) {
  const float pause = SingleFilePause(completePentominos.size());
  for (std::size_t k = 0; k < completePentominos.size(); ++k) {
    const engine::Vector3& at = completePentominos[k];
    ClearPieceFXAt(at.x, at.y, kBurstZ, static_cast<int>(k), pool);
    co_await engine::WaitSeconds(pause);
  }
  co_await engine::NextFrame{};
}

}  // namespace octile
