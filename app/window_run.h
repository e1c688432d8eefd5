#pragma once
#include <chrono>

namespace engine {
class Runtime;
}

namespace app {
struct Options;
class ScriptRunner;

// The game in a window: drawn with GL, played with mouse, keyboard, touch or a
// game controller, heard through the sound card, paced to the requested frame
// rate, paused while the window is in the background. With --screenshot it
// draws offscreen instead (no display needed) at a fixed 1/60 s a frame and
// writes the PNG after the last frame. Returns the exit status.
int run_window(engine::Runtime& rt, const Options& options, ScriptRunner* script,
               std::chrono::steady_clock::time_point started);

}  // namespace app
