#pragma once
#include <glm/glm.hpp>

namespace game {

// The shortest signed turn from heading a to heading b, degrees, in (-180, 180];
// a half turn stays +180.
float delta_angle(float a, float b);

// The horizontal angle, in [0, 360), of a facing that looks along `forward`
// with world up (positive yaw turns +Z toward +X).
float heading_of(glm::vec3 forward);

// The backward unit vector (0, 0, -1) turned by pitch `y_deg`, then yaw `x_deg`.
glm::vec3 orbit_back(float x_deg, float y_deg);

// Where an orbiting camera stands: `height` above the target, the radius
// `distance` scaled by the cosine of the vertical angle.
glm::vec3 orbit_position(glm::vec3 target, float x_deg, float y_deg, float distance, float height);

}  // namespace game
