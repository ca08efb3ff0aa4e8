/*
 * Turns fed events into per-frame input state. The Feed calls set held state and one-frame edges
 * in shared statics; BeginFrame clears the edges, so it must run before a frame's events are fed,
 * not after.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {

// pressed_ and the pointer position carry over, so a held press lasts across frames.
void Input::BeginFrame() {
  pressBegan_ = pressEnded_ = false;
  backDown_ = backUp_ = false;
  fed_ = false;
  keysDown_.clear();
  keysUp_.clear();
}

namespace {
std::string Lower(std::string_view name) {
  std::string s(name);
  // std::tolower is undefined for negative values, which a plain char may hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
bool Holds(const std::vector<std::string>& keys, std::string_view name) {
  return std::find(keys.begin(), keys.end(), Lower(name)) != keys.end();
}
}  // namespace

bool Input::keyDown(std::string_view name) { return Holds(keysDown_, name); }
bool Input::keyUp(std::string_view name) { return Holds(keysUp_, name); }
void Input::FeedKeyDown(std::string_view name) {
  fed_ = true;
  keysDown_.push_back(Lower(name));
}
void Input::FeedKeyUp(std::string_view name) {
  fed_ = true;
  keysUp_.push_back(Lower(name));
}

void Input::FeedPointerMove(Vector2 screen) {
  fed_ = true;
  pointer_ = screen;
}

void Input::FeedPress(Vector2 screen) {
  fed_ = true;
  pointer_ = screen;
  if (pressed_) return;  // a second finger does not start a second press
  pressed_ = true;
  pressBegan_ = true;
}

void Input::FeedRelease(Vector2 screen) {
  fed_ = true;
  pointer_ = screen;
  // With two fingers down, the first release ends the press and the second sets no edge.
  if (!pressed_) return;
  pressed_ = false;
  pressEnded_ = true;
}

void Input::FeedBackDown() {
  fed_ = true;
  backDown_ = true;
}
void Input::FeedBackUp() {
  fed_ = true;
  backUp_ = true;
}

// Drops a held press without setting pressEnded_; its later release is then ignored.
void Input::Reset() {
  pointer_ = {};
  pressed_ = pressBegan_ = pressEnded_ = backDown_ = backUp_ = fed_ = false;
  keysDown_.clear();
  keysUp_.clear();
}

}  // namespace engine
