/*
 * Gives fixed text names for the state and play type; values outside the enums fall back to "Home"
 * and "Normal".
 */
#include "game/app/MainState.h"

namespace octile {

const char* MainState::Name(State s) {
  switch (s) {
    case State::Home: return "Home";
    case State::Ingame: return "Ingame";
    case State::GameOver: return "GameOver";
    case State::Pause: return "Pause";
    case State::Waiting: return "Waiting";
    case State::Exit: return "Exit";
  }
  return "Home";
}

const char* MainState::Name(TypePlay t) { return t == TypePlay::Tutorial ? "Tutorial" : "Normal"; }

}  // namespace octile
