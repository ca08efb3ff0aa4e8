// Which animation frames of the browser run a game frame: the page is called at the display's
// rate (60, 90, 120, 144 Hz ...), the game wants its target rate. Frames fall due every
// 1 / fps seconds on a steady beat, so a 144 Hz display runs the game at 60 on average rather
// than 72 or 48; a callback a little early (the display's jitter) still counts.
#pragma once

#include <optional>

namespace engine {

class FramePacer {
 public:
  // `now` in seconds. The real time since the last game frame when this callback runs one,
  // else nullopt. fps <= 0: every callback runs a frame.
  std::optional<double> Tick(double now, int fps);

 private:
  // How early a callback may come and still run the frame due: a quarter of a frame.
  static constexpr double kEarly = 0.25;
  std::optional<double> last_;  // the last game frame's time
  double due_ = 0;              // when the next game frame falls due
};

}  // namespace engine
