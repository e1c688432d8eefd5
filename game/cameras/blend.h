#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

// Spherical blend of two position vectors about the origin: the direction
// turns by the fraction t (kept in 0 ... 1) of the angle between them and the
// length moves linearly. t = 1 lands exactly on b.
glm::vec3 slerp_vector(glm::vec3 a, glm::vec3 b, float t);

// Normalized linear blend of two rotations the short way round, t kept in 0 ... 1.
glm::quat nlerp(glm::quat a, glm::quat b, float t);

}  // namespace game
