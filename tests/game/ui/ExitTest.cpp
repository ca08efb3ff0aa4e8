/*
 * Runs a small app with one scene to check that the Exit object sets the state Exit, keeps it
 * while its wait runs in stepped frames, then picks the next state from the flag given to
 * StartWait.
 */
#include "game/ui/Exit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/app/MainState.h"
#include "support/TempFolder.h"

namespace octile {
namespace {

using S = MainState::State;

TEST(Exit, HoldsStateExitForItsDurationThenGoesHomeOrBackToGameOver) {
  for (const auto& [isHome, after] : {std::pair{true, S::Home}, std::pair{false, S::GameOver}}) {
    SCOPED_TRACE(isHome);
    ::test::TempFolder dir;
    engine::AppConfig config;
    config.dataDir = dir.path();
    engine::App app(config);
    Exit* exit = nullptr;
    app.scenes().Register("S", [&](engine::Scene& s) {
      exit = s.CreateObject("Exit")->AddComponent<Exit>();
      exit->duration = 0.5f;
      exit->SetActive(false);
    });
    app.scenes().Load("S");
    app.Step(0.1f);
    // The state is static and outlives each case's app, so it is set to a known value before
    // StartWait changes it.
    MainState::SetState(S::Home);
    exit->StartWait(isHome);
    EXPECT_EQ(MainState::state, S::Exit);
    EXPECT_TRUE(exit->gameObject().activeSelf());
    for (int i = 0; i < 4; ++i) app.Step(0.1f);
    EXPECT_EQ(MainState::state, S::Exit) << "0.4 s of 0.5";
    app.Step(0.1f);
    EXPECT_EQ(MainState::state, after);
    EXPECT_FALSE(exit->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace octile
