#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
  pressBegan_ = pressEnded_ = false;
  backDown_ = backUp_ = false;
}

void Input::FeedPointerMove(Vector2 screen) { pointer_ = screen; }

void Input::FeedPress(Vector2 screen) {
  pointer_ = screen;
  if (pressed_) return;  // a second finger does not start a second press
  pressed_ = true;
  pressBegan_ = true;
}

void Input::FeedRelease(Vector2 screen) {
  pointer_ = screen;
  if (!pressed_) return;
  pressed_ = false;
  pressEnded_ = true;
}

void Input::FeedBackDown() { backDown_ = true; }
void Input::FeedBackUp() { backUp_ = true; }

void Input::Reset() {
  pointer_ = {};
  pressed_ = pressBegan_ = pressEnded_ = backDown_ = backUp_ = false;
}

}  // namespace engine
