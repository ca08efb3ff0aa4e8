// ALSA's own error lines (a machine with no sound card prints a dozen while SDL looks for one)
// go to the debug log instead of the console. Only where ALSA is; the sound itself is untouched.
#pragma once

namespace engine {

class AlsaMessages {
 public:
  // Once, before SDL's audio starts; does nothing where libasound is not installed.
  static void ToLog();
};

}  // namespace engine
