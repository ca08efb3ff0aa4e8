// What the game may ask of the application itself: quit, open an address, who and where it is.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Application {
 public:
  // Ends the app as a phone does: the app is sent to the background first (so what is saved
  // there is saved), then it quits. A browser page can't end itself: after the save it runs
  // the stay handler, or without one starts the active scene again.
  static void Quit();
  // What quitting does where the app stays open (a browser page), after the save; empty: none.
  static void SetStayHandler(std::function<void()> handler);
  // Android: the app goes to the background without ending (the activity's moveTaskToBack).
  // Elsewhere there is no such thing and it only logs.
  static void MoveTaskToBack();
  // Opens the address in the platform's browser or store; false when it could not (headless
  // runs only log it).
  static bool OpenURL(const std::string& url);
  // The package identifier, e.g. "com.octile.game".
  static std::string identifier();
  // "Android", "Linux", "Windows", "Mac OS X", ... as the platform names itself.
  static std::string platform();
};

}  // namespace engine
