// Pointer (mouse or first finger) and back key, as seen by the current frame.
// The platform and the script runner feed events; App opens each frame with BeginFrame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input {
 public:
  static Vector2 pointerPosition() { return pointer_; }  // screen pixels, y down
  static bool pressed() { return pressed_; }
  static bool pressBegan() { return pressBegan_; }
  static bool pressEnded() { return pressEnded_; }
  static bool backDown() { return backDown_; }
  static bool backUp() { return backUp_; }
  // Any key by its lower-case SDL name ("escape", "f11", "a", "return"), this frame's edges.
  static bool keyDown(std::string_view name);
  static bool keyUp(std::string_view name);
  // Anything at all was fed since BeginFrame (a move to where the pointer was included).
  static bool fedThisFrame() { return fed_; }

  static void BeginFrame();  // clears this frame's edges
  static void FeedPointerMove(Vector2 screen);
  static void FeedPress(Vector2 screen);
  static void FeedRelease(Vector2 screen);
  static void FeedBackDown();
  static void FeedBackUp();
  static void FeedKeyDown(std::string_view name);
  static void FeedKeyUp(std::string_view name);
  static void Reset();

 private:
  static inline Vector2 pointer_{};
  static inline bool pressed_ = false;
  static inline bool pressBegan_ = false;
  static inline bool pressEnded_ = false;
  static inline bool backDown_ = false;
  static inline bool backUp_ = false;
  static inline bool fed_ = false;
  static inline std::vector<std::string> keysDown_;
  static inline std::vector<std::string> keysUp_;
};

}  // namespace engine
