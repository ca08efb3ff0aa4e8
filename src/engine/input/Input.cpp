#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {

void Input::BeginFrame() {
  pressBegan_ = pressEnded_ = false;
  backDown_ = backUp_ = false;
  keysDown_.clear();
}

bool Input::keyDown(std::string_view name) {
  auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  auto same = [&](const std::string& k) {
    return std::equal(k.begin(), k.end(), name.begin(), name.end(), [&](char a, char b) { return lower(a) == lower(b); });
  };
  return std::any_of(keysDown_.begin(), keysDown_.end(), same);
}

void Input::FeedKeyDown(std::string_view name) { keysDown_.emplace_back(name); }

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
  keysDown_.clear();
}

}  // namespace engine
