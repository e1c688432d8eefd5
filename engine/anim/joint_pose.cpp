#include "engine/anim/joint_pose.h"

#include <cmath>

namespace engine {

glm::quat turn_between(const glm::quat& a, const glm::quat& b, float t) {
  glm::quat to = b;
  float cosine = glm::dot(a, b);
  if (cosine < 0.0f) {
    to = -b;
    cosine = -cosine;
  }
  float wa = 1.0f - t, wb = t;
  // Nearly the same turn: the sine below would vanish, and a straight blend is exact enough.
  if (cosine < 0.9995f) {
    float angle = std::acos(cosine);
    float s = std::sin(angle);
    wa = std::sin((1.0f - t) * angle) / s;
    wb = std::sin(t * angle) / s;
  }
  return glm::normalize(glm::quat(wa * a.w + wb * to.w, wa * a.x + wb * to.x, wa * a.y + wb * to.y,
                                  wa * a.z + wb * to.z));
}

JointPose blend_poses(const JointPose& a, const JointPose& b, float w) {
  return {glm::mix(a.position, b.position, w), turn_between(a.rotation, b.rotation, w),
          glm::mix(a.scale, b.scale, w)};
}

}  // namespace engine
