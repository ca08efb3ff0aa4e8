// Decides frame by frame whether a frame is drawn, and how long the loop rests after it.
//
// A frame is drawn when what it would draw (its draw list's signature, RenderSystem::RecordFrame)
// differs from the frame last drawn, or when something the draw list cannot see asks for it: input
// this frame, a window exposed or resized, a screenshot. A frame not drawn is not presented
// either: the screen keeps showing the last one, and the frame's components and routines have run
// as usual. After such a frame the loop waits for the next frame's time or the next event,
// whichever comes first, so input is answered at once and timers and services at the next frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class FrameSkipper {
 public:
  using Clock = std::chrono::steady_clock;
  // The longest rest after a frame not drawn when there is no target frame rate.
  static constexpr std::chrono::milliseconds kIdleCap{16};

  // The next frame is drawn, whatever its draw list holds.
  void Invalidate() { forced_ = true; }
  // Whether the frame with this draw list is drawn; counts it when it is.
  bool Decide(std::uint64_t signature);
  bool lastDrawn() const { return lastDrawn_; }
  std::uint64_t drawnFrames() const { return drawnFrames_; }

  // When the next frame starts after one that began at `frameStart`, at `fps` frames a second
  // (0: as soon as it can, but for the rest after a frame not drawn).
  Clock::time_point NextFrame(Clock::time_point frameStart, int fps) const;
  // Whether an event may end the rest before NextFrame: after a frame not drawn.
  bool wakeOnEvent() const { return !lastDrawn_; }

 private:
  bool forced_ = true;  // the first frame has nothing to compare with
  std::optional<std::uint64_t> last_;
  bool lastDrawn_ = true;
  std::uint64_t drawnFrames_ = 0;
};

}  // namespace engine
