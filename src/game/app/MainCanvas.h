// The screen registry, and the start-up sequence that turns a loaded game scene into a game.
#pragma once

#include "engine/core/Component.h"

namespace octile {

class InGameScript;
class LostScript;
class FaderControl;
class Notices;
class PauseScript;

class MainCanvas : public engine::ComponentT<MainCanvas> {
 public:
  // Scene references.
  InGameScript* inGameScript = nullptr;
  LostScript* lostScript = nullptr;
  PauseScript* pauseScript = nullptr;
  FaderControl* faderScript = nullptr;
  Notices* notices = nullptr;

  static MainCanvas* Main() { return mainCanvas; }
  // The notice board when a game scene runs (services outlive it), else null.
  static Notices* Notify() { return mainCanvas ? mainCanvas->notices : nullptr; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Starts a game: true after a finished or abandoned one, false for the scene's first game.
  void Reset(bool isIngame);
  // Quitting where the app stays open (a browser page), once the game is saved: the saved game
  // comes back behind the home panel. Nothing at Home.
  void GoHome();

 private:
  void Preload();
  void CheckPreloadTutorial();
  void EffectGrid();
  engine::Routine loadPattemDelay();

  static inline MainCanvas* mainCanvas = nullptr;
};

}  // namespace octile
