#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// One joint's local transform, as a clip sets it.
struct JointPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// Spherical blend from a to b the short way round (q and -q are the same
// turn; without the flip a blend near 180 degrees would spin the long way).
glm::quat turn_between(const glm::quat& a, const glm::quat& b, float t);

// a at w = 0, b at w = 1.
JointPose blend_poses(const JointPose& a, const JointPose& b, float w);

}  // namespace engine
