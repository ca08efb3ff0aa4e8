/*
 * Moves the game between Home and play. Show sets the Home state and brings the panel up; a press
 * that Update accepts plays the click and hands over to the in-game panel. MainState::state is the
 * gate, so presses in other states are ignored.
 */
#include "game/ui/StartGameScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/app/MainCanvas.h"
#include "game/app/MainState.h"
#include "game/audio/MainAudio.h"
#include "game/presentation/FaderControl.h"
#include "game/settings/Settings.h"
#include "game/ui/InGameScript.h"
#include "game/ui/OpenLink.h"
#include "game/ui/PauseScript.h"

namespace octile {

void StartGameScript::Update() {
  if (engine::Input::pressBegan() && MainState::state == MainState::State::Home &&
      !engine::ui::EventSystem::IsPointerOverUI())
    StartPlayGame();
}

void StartGameScript::StartPlayGame() {
  MainAudio::Main()->PlaySound(TypeAudio::SoundClick);
  Middle();
}

void StartGameScript::Middle() {
  // Leaving Home before the panels switch makes Update refuse further presses, so a second one
  // during the switch does not start play again.
  MainState::SetState(MainState::State::Ingame);
  MainCanvas::Main()->faderScript->SwichPanel(group, MainCanvas::Main()->inGameScript->group);
}

void StartGameScript::Reset() { SetActive(false); }

void StartGameScript::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void StartGameScript::Show() {
  MainState::SetState(MainState::State::Home);
  // Set outright, so the panel is opaque whatever alpha it was left with.
  group->SetAlpha(1);
  if (bestText) bestText->SetText(std::to_string(Settings::GetBest()));
  SetActive(true);
  MainCanvas::Main()->inGameScript->SetActive(false);
}

void StartGameScript::MoreClick() { OpenLink(StoreDeveloperUrl(storeUrl, publisherId)); }

}  // namespace octile
