/*
 * Runs the pause panel on two pieces of state: MainState for the game and isFading for the panel's
 * own fade. Pausing and resuming raise isFading, start a fade on group and lower the flag in that
 * fade's callback, so a request made in between is dropped. Restart leaves its resetting to the
 * callback of the full-screen fade. The switches store the new value in Settings first, then pass
 * the same value on to the icons and to the audio player or the blocks.
 */
#include "game/ui/PauseScript.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainObjControl.h"
#include "game/app/MainState.h"
#include "game/audio/MainAudio.h"
#include "game/board/ColorControl.h"
#include "game/board/Grid.h"
#include "game/board/ScreenCtr.h"
#include "game/board/ShowHelpCtr.h"
#include "game/pieces/NextViewerControl.h"
#include "game/pieces/PlaneView.h"
#include "game/presentation/FaderControl.h"
#include "game/services/AdsControl.h"
#include "game/settings/Settings.h"
#include "game/ui/InGameScript.h"
#include "game/ui/OpenLink.h"

namespace octile {

namespace {
FaderControl& Fader() { return *MainCanvas::Main()->faderScript; }
MainAudio& Audio() { return *MainAudio::Main(); }
}  // namespace

// Joined as it stands, so the id must already be fit for a query: "S/" and "a.b" give
// "S/store/apps/details?id=a.b".
std::string StoreDetailsUrl(const std::string& storeUrl, const std::string& packageId) {
  return storeUrl + "store/apps/details?id=" + packageId;
}

std::string StoreDeveloperUrl(const std::string& storeUrl, const std::string& developerId) {
  return storeUrl + "store/apps/developer?id=" + developerId;
}

void PauseScript::PauseGame() {
  if (MainState::typePlay != MainState::TypePlay::Normal || MainState::state == MainState::State::Waiting || isFading)
    return;
  // Raised before the fade starts, so even a callback that came at once would leave the flag
  // lowered.
  isFading = true;
  Fader().FadeInPanelFix(group, [this] { OffFading(); });
  MainState::SetState(MainState::State::Pause);
  Audio().PlaySound(TypeAudio::SoundClick);
}

void PauseScript::UnPause() {
  if (isFading) return;
  // The game is Ingame from the start of the fade-out, not from its end. Only the fade is checked
  // above, so the caller must know that the game is paused.
  MainState::SetState(MainState::State::Ingame);
  isFading = true;
  Fader().FadeOutPanelFix(group, [this] { OffFading(); });
}

void PauseScript::OffFading() { isFading = false; }

void PauseScript::Restart() {
  if (MainObjControl::Instant()->screenCtr->gridMoving) return;
  // Ads are optional: with no AdsControl the restart simply goes on, and no result of the request
  // is looked at.
  if (AdsControl* ads = AdsControl::Instance()) ads->showAds();
  Fader().Fade([this] { MidleTryAgain(); });
}

void PauseScript::MidleTryAgain() {
  Settings::SetContinue(0);
  MainObjControl& reg = *MainObjControl::Instant();
  reg.grid->SetAllBlock();
  reg.nextViewerCtr->SetAllBlock();
  reg.planeViewCrt->SetAllBlock();
  reg.helpCtr->HideAllBlock();
  Fader().FadeInPanel(MainCanvas::Main()->inGameScript->group);
  MainCanvas::Main()->Reset(true);
}

// Stores nothing, so CheckSound can apply the saved value without writing it back. Either icon may
// be null; the player is switched all the same.
void PauseScript::ShowSound(bool on) {
  for (engine::ui::Image* icon : {soundIgame1, soundIgame2})
    if (icon) icon->SetSprite(on ? soundOn : soundOff);
  if (on) Audio().SoundOn();
  else Audio().SoundOff();
}

void PauseScript::ShowBGSound(bool on) {
  for (engine::ui::Image* icon : {soundBGIgame1, soundBGIgame2})
    if (icon) icon->SetSprite(on ? soundBGOn : soundBGOff);
  if (on) Audio().SoundBgOn();
  else Audio().SoundBgOff();
}

void PauseScript::CheckSound() {
  ShowSound(Settings::GetSound() == 1);
  ShowBGSound(Settings::GetBGSound() == 1);
}

void PauseScript::PreLoad() { CheckSound(); }

void PauseScript::ShowMarks(bool on) {
  if (marksIcon) marksIcon->SetSprite(on ? marksOn : marksOff);
  // Unlike the icon, MainObjControl and its colorControl must exist by the time this runs.
  MainObjControl::Instant()->colorControl->SetMarks(on);
}

void PauseScript::CheckMarks() { ShowMarks(Settings::GetMarks() == 1); }

void PauseScript::MarksClick() {
  // Any stored value but 1 counts as off: 0 or 2 becomes 1, and 1 becomes 0. CheckMarks reads it
  // the same way.
  const bool on = Settings::GetMarks() != 1;
  Settings::SetMarks(on ? 1 : 0);
  ShowMarks(on);
}

void PauseScript::SoundClick() {
  const bool on = Settings::GetSound() != 1;
  Settings::SetSound(on ? 1 : 0);
  ShowSound(on);
  Audio().PlaySound(TypeAudio::SoundClick);  // heard only when turned on
}

void PauseScript::SoundBGClick() {
  const bool on = Settings::GetBGSound() != 1;
  Settings::SetBGSound(on ? 1 : 0);
  ShowBGSound(on);
}

void PauseScript::Exit() { engine::Application::Quit(); }

void PauseScript::RateClick() { OpenLink(StoreDetailsUrl(storeUrl, engine::Application::identifier())); }

void PauseScript::MoreClick() { OpenLink(StoreDeveloperUrl(storeUrl, developerId)); }

void PauseScript::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void PauseScript::Reset() { SetActive(false); }

}  // namespace octile
