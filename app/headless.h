#pragma once

namespace engine {
class Runtime;
}

namespace app {
struct Options;
class ScriptRunner;

// Steps frames of a fixed 1/60 s as fast as the machine goes, until the frame
// or time limit, until the game quits, or, with a script and no limit, until
// the script is done. Returns the exit status: 1 when the script failed.
int run_headless(engine::Runtime& rt, const Options& options, ScriptRunner* script);

}  // namespace app
