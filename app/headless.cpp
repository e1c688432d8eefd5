#include "app/headless.h"

#include "app/options.h"
#include "engine/runtime/runtime.h"

namespace app {

void run_headless(engine::Runtime& rt, const Options& options) {
  constexpr double kFrame = 1.0 / 60.0;
  long limit = -1;
  if (options.frames >= 0) limit = options.frames;
  if (options.seconds >= 0) {
    long by_time = static_cast<long>(options.seconds / kFrame + 0.5);
    limit = limit < 0 ? by_time : std::min(limit, by_time);
  }
  for (long f = 0; (limit < 0 || f < limit) && !rt.quit_requested(); ++f) rt.step(kFrame);
}

}  // namespace app
