/*
 * Signs the player in to the games service, either at start or on a leaderboard request, then
 * reports scores and opens the leaderboard. Sign-in answers arrive in callbacks, while the
 * routines wait for fixed times and then ask the service whether it is authenticated.
 * PlayModeState::authenticated therefore says that the sign-in at start was tried, not that it
 * succeeded.
 */
#include "game/services/GPGDemo.h"

#include <algorithm>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/GamesService.h"
#include "game/app/MainCanvas.h"
#include "game/services/GPGSIds.h"
#include "game/settings/PlayModeState.h"
#include "game/ui/InGameScript.h"
#include "game/ui/Notices.h"

namespace octile {

namespace {
constexpr float kSignInWait = 0.5f;
constexpr float kReportWait = 1;

// The game scene's notice board, when one runs (the service outlives scenes).
void Tell(Notices::Kind kind) {
  if (Notices* notices = MainCanvas::Notify()) notices->Show(kind);
}
void Untell(Notices::Kind kind) {
  if (Notices* notices = MainCanvas::Notify()) notices->Hide(kind);
}
}  // namespace

engine::GamesService& GPGDemo::Service() { return engine::App::Current().services().games(); }

void GPGDemo::Start() {
  installedPlayService = engine::App::Current().prefs().GetInt(kInstalledKey, 0);
  // The stored flag is 1 only after an earlier successful login, so a new player is not asked to
  // sign in at launch.
  if (installedPlayService == 1 && !PlayModeState::authenticated) StartRoutine(InitGameService());
}

engine::Routine GPGDemo::InitGameService() {
  co_await engine::WaitSeconds(kSignInWait);
  InitPlayServices();
  PlayModeState::authenticated = true;  // whatever the sign-in's outcome
  DoInitAnalytics();
}

void GPGDemo::DoInitAnalytics() {
  engine::App::Current().services().analytics().CheckAndFixDependencies([](engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available)
      engine::Log::Line("Error: could not resolve all analytics dependencies: " +
                        std::string(engine::DependencyStatusName(status)));
  });
}

void GPGDemo::InitPlayServices() {
  Service().Activate();
  LogIn();
}

void GPGDemo::LogIn() {
  // The callback takes this copy and looks the component up through Instance(), so it does not
  // depend on this object still being there when the answer comes.
  const int installed = installedPlayService;
  Service().Authenticate([installed](bool success) {
    if (!success) {
      engine::Log::Line("Login failed");
      // A failure ends the busy state at once, even while DoShowLeaderBoard is still in one of its
      // waits.
      if (GPGDemo* self = Instance()) self->signingIn_ = false;
      Untell(Notices::Kind::SigningIn);
      Tell(Notices::Kind::SignInFailed);
      return;
    }
    engine::Log::Line("Login Sucess");
    // Written on the first success only; the next run's Start reads it.
    if (installed == 0) engine::App::Current().prefs().SetInt(kInstalledKey, 1);
  });
}

void GPGDemo::OnAddScoreToLeaderBoard(int score) {
  // Without a sign-in the score is dropped, not kept for later.
  if (!Service().IsAuthenticated()) return;
  Service().ReportScore(static_cast<std::int64_t>(score), GPGSIds::leaderboard_top_player, [](bool success) {
    engine::Log::Line(success ? "Update Score Success" : "Update Score Fail");
    if (!success) Tell(Notices::Kind::ReportFailed);
  });
}

void GPGDemo::OnShowLeaderBoard(int score) { StartRoutine(DoShowLeaderBoard(score)); }

void GPGDemo::ShowLeaderboardUI() {
  const MainCanvas* canvas = MainCanvas::Main();
  const InGameScript* hud = canvas ? canvas->inGameScript : nullptr;
  // With a score of 120 and a best of 300 it reports 300; without a HUD it reports 0.
  OnShowLeaderBoard(hud ? std::max(hud->scoreInt, hud->bestInt) : 0);
}

engine::Routine GPGDemo::DoShowLeaderBoard(int score) {
  // Both the flag and the service must agree before the request counts as signed in.
  signingIn_ = !PlayModeState::authenticated || !Service().IsAuthenticated();
  if (Notices* notices = MainCanvas::Notify(); notices && signingIn_) notices->Hold(Notices::Kind::SigningIn);
  if (!PlayModeState::authenticated) {
    InitPlayServices();
    co_await engine::WaitSeconds(kSignInWait);
  }
  // Asked again after the first wait: a login that has not come through by then gets a second
  // attempt. A request thus waits 1 s when already signed in and at most 0.5 + 0.5 + 1 = 2 s
  // otherwise.
  if (!Service().IsAuthenticated()) {
    LogIn();
    co_await engine::WaitSeconds(kSignInWait);
  }
  co_await engine::WaitSeconds(kReportWait);
  OnAddScoreToLeaderBoard(score);
  // The notice and the flag are cleared whether or not the login worked; only the leaderboard
  // itself depends on it.
  Untell(Notices::Kind::SigningIn);
  signingIn_ = false;
  if (Service().IsAuthenticated()) Service().ShowLeaderboard(GPGSIds::leaderboard_top_player);
}

void GPGDemo::OnLogOut() { Service().SignOut(); }

}  // namespace octile
