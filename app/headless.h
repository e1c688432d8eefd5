#pragma once

namespace engine {
class Runtime;
}

namespace app {
struct Options;

// Steps frames of a fixed 1/60 s as fast as the machine goes, until the frame
// or time limit, or until the game quits.
void run_headless(engine::Runtime& rt, const Options& options);

}  // namespace app
