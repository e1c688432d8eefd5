#pragma once
#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace game {

// The world point a camera sees at a screen pixel (origin bottom left), at a
// depth measured along its line of sight; the inverse of its world_to_screen.
glm::vec3 screen_to_world(const engine::Camera& camera, glm::vec2 screen_point, float depth,
                          glm::vec2 screen);

}  // namespace game
