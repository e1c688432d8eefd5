#include "app/headless.h"

#include <cstdio>

#include "app/frame_limit.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "engine/runtime/runtime.h"

namespace app {

int run_headless(engine::Runtime& rt, const Options& options, ScriptRunner* script) {
  constexpr double kFrame = 1.0 / 60.0;
  long limit = frame_limit(options);
  // A scene that cannot be built ends the run: it would play on as an empty world.
  if (rt.build_failure()) return 1;
  for (long f = 0; (limit < 0 || f < limit) && !rt.quit_requested(); ++f) {
    if (script && script->state() == ScriptRunner::State::Running) {
      auto state = script->before_frame(rt);
      if (state == ScriptRunner::State::Failed) {
        std::fprintf(stderr, "fifthwheel: %s\n", script->failure().c_str());
        return 1;
      }
      if (state == ScriptRunner::State::Done && limit < 0) break;
    }
    rt.step(kFrame);
    if (rt.build_failure()) return 1;
  }
  return 0;
}

}  // namespace app
