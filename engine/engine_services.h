#pragma once

namespace engine {

class Runtime;

// Gives a runtime the engine services every game script may reach: input, the
// interface canvas, audio (a silent mixer until a window opens a sound card),
// render settings, the device, physics and animation. Input goes first so the canvas routes the
// pointer of the same frame. The store is the caller's: a file or memory.
void install_engine_services(Runtime& rt, int screen_width = 1920, int screen_height = 1080);

}  // namespace engine
