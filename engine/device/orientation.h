#pragma once

namespace engine {

// The way the screen is held. Landscape left: the phone turned a quarter
// counter-clockwise from upright, as the game is mostly played.
enum class Orientation { landscape_left, portrait };

const char* orientation_name(Orientation o);

}  // namespace engine
