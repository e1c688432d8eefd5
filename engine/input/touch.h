#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where a touch is in its life this frame. An ended touch is reported once,
// on the frame it lifted, and is gone the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen (or the mouse, when it is asked to count as one).
// Screen pixels, origin at the bottom left.
struct Touch {
  int id = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // motion this frame; zero on the frame it began
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
