/*
 * Merges the frame and time limits into one frame count.
 */
#include "app/frame_limit.h"

#include <algorithm>

#include "app/options.h"

namespace app {

long frame_limit(const Options& o) {
  constexpr double kFrame = 1.0 / 60.0;
  long limit = -1;
  if (o.frames >= 0) limit = o.frames;
  if (o.seconds >= 0) {
    // Adding 0.5 makes the cast round: 0.03 s is 1.8 frames and gives 2.
    long by_time = static_cast<long>(o.seconds / kFrame + 0.5);
    limit = limit < 0 ? by_time : std::min(limit, by_time);
  }
  return limit;
}

}  // namespace app
