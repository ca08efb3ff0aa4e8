#include "engine/app/FramePacer.h"

namespace engine {

std::optional<double> FramePacer::Tick(double now, int fps) {
  if (!last_) {  // the first callback draws the first frame
    last_ = now;
    due_ = now;
  }
  const double period = fps > 0 ? 1.0 / fps : 0.0;
  if (now < due_ - kEarly * period) return std::nullopt;
  const double dt = now - *last_;
  last_ = now;
  due_ += period;
  // Behind by more than a frame (a hidden page, a long stall): the beat starts again from now.
  if (due_ < now - period) due_ = now + period;
  // The first frame (no frame before it) lasts one period.
  return dt > 0 ? dt : period;
}

}  // namespace engine
