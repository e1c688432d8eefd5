#pragma once

namespace engine {

// The system's sound library writes its own lines to stderr when there is no
// sound card (a dozen at every start). This routes them to nowhere; the game
// says "no sound device" once itself. Safe to call more than once, and a no-op
// where that library is not installed.
void quiet_sound_library();

}  // namespace engine
