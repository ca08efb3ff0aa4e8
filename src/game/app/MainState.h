// The global game state and play type, read across the game. Every change of state goes
// through SetState, the one place to watch the transitions from.
#pragma once

namespace octile {

class MainState {
 public:
  enum class State { Home = 0, Ingame = 1, GameOver = 2, Pause = 3, Waiting = 4, Exit = 5 };
  enum class TypePlay { Normal = 0, Tutorial = 1 };

  static inline State state = State::Home;
  static inline TypePlay typePlay = TypePlay::Normal;

  static State GetState() { return state; }
  static void SetState(State newState) { state = newState; }

  static const char* Name(State s);
  static const char* Name(TypePlay t);
};

}  // namespace octile
